/*
 * Adds, loads and deletes time entries through the qbXML request helpers of the shared record
 * base. Each operation runs as a lambda inside `Attempt`, whose result the caller gets. `Add`
 * checks the fields and lets `FillAdd` write them into the request body; answers come back through
 * `ParseTimeTrackingRet`, which the constructor registers with the base. Both directions must cope
 * with two ways of stating whether time is billable.
 */
#include "names/time_tracking.h"

namespace quillmar {

TimeTracking::TimeTracking()
    : Record({"TimeTracking", "TxnID"}, &TimeTracking::ParseTimeTrackingRet, kNoDefaultVersion) {}

bool TimeTracking::Add() {
    return Attempt([&] {
        Require(!Resource.IsEmpty(), u"You must set a resource ID or name before calling the add method");
        // Either part is enough: 0 hours and 30 minutes pass, while 0 and 0 are refused.
        Require(Duration.hours != 0 || Duration.minutes != 0, u"You must set a duration before calling the add method");
        const qbxml::Request request = BeginAdd();
        FillAdd(request.Body());
        Write(request);
    });
}

bool TimeTracking::Load(TextView id) {
    return Attempt([&] { LoadFirst(BeginQuery("TxnID", id), {}); });
}

bool TimeTracking::Delete() {
    return Attempt([&] {
        Date deleted;
        // Success hangs on `TimeDeleted` being readable in the answer; the date itself is dropped.
        const bool isConfirmed = Execute(BeginDelete(RefID)).First().Read("TimeDeleted", deleted);
        Require(isConfirmed, u"The answer does not say when the entry was deleted.");
    });
}

void TimeTracking::Reset() { ResetFieldsExcept(); }

void TimeTracking::FillAdd(qbxml::Element add) const {
    constexpr std::int16_t kFirstMajorWithBillableStatus = 6;
    add.Set("TxnDate", TransactionDate);
    add.SetIdOrName("EntityRef", Resource);
    add.SetIfAny("CustomerRef", Customer);
    add.SetIfAny("ItemServiceRef", ServiceItem);
    add.Set("Duration", Duration);
    add.SetIfAny("ClassRef", Class);
    // Callers spell a quotation mark this way, without a semicolon.
    add.Set("Notes", ReplaceAll(Notes, u"&#34", u"\""));
    // The two elements exclude each other: major version 5 gets the plain `IsBillable` flag, 6 and
    // later get the `BillableStatus` word.
    if (Version().major >= kFirstMajorWithBillableStatus) {
        add.Set("BillableStatus", isBillable ? u"Billable" : u"NotBillable");
    } else {
        add.Set("IsBillable", isBillable);
    }
}

void TimeTracking::ParseTimeTrackingRet(qbxml::Node ret) {
    ReadIdentity(ret);
    ret.Read("TxnDate", TransactionDate);
    ret.Read("EntityRef", Resource);
    ret.Read("CustomerRef", Customer);
    ret.Read("ItemServiceRef", ServiceItem);
    ret.Read("Duration", Duration);
    ret.Read("ClassRef", Class);
    ret.Read("Notes", Notes);
    ret.Read("IsBillable", isBillable);
    ret.Read("IsBilled", isBilled);

    // Read after the two flags so that a status, where present, overrides them: "HasBeenBilled"
    // makes both true, "Billable" leaves `isBilled` false. Without a status the flags stand.
    if (std::int32_t status = 0; ret.Read("BillableStatus", qbxml::kBillableStatuses, status)) {
        const std::string_view name = qbxml::NameOf(qbxml::kBillableStatuses, status);
        isBillable = name != "NotBillable";
        isBilled = name == "HasBeenBilled";
    }
}

}  // namespace quillmar
