#include "names/customer.h"

namespace quillmar {
namespace {

constexpr TextView kNameMissing = u"You must set a customer name before calling the add method";
constexpr std::int16_t kFirstMajorWithCc = 12;
constexpr std::int16_t kFirstMajorWithIsActiveInMod = 3;

Text Shortened(const Text& jobDesc) {
    constexpr std::size_t kLongest = 99;
    constexpr TextView kEllipsis = u"...";
    return jobDesc.size() > kLongest ? Concat(Beginning(jobDesc, kLongest - kEllipsis.size()), kEllipsis) : jobDesc;
}

}  // namespace

Customer::Customer() : Record({"Customer", "ListID"}, &Customer::ParseCustomerRet) {}

bool Customer::Add() {
    return Attempt([&] {
        Require(!CustomerName.empty(), kNameMissing);
        const qbxml::Request request = BeginAdd();
        FillAdd(request.Body());
        Write(request);
    });
}

bool Customer::Load(TextView id) {
    return Attempt([&] {
        const qbxml::Request query = BeginQuery("ListID", id);
        AskForCustomFields(query.Body());
        for (const Text& element : Ret.Counted()) query.Body().Append("IncludeRetElement", element);
        LoadFirst(query, {.keep = Keep::InEntityAndResponseXML, .identifier = Text(id), .isCutDown = Ret.Count() > 0});
    });
}

bool Customer::LoadByName(TextView name) {
    return AttemptByName(name, "CustomerName", [&] {
        const qbxml::Request query = BeginQuery("FullName", name);
        AskForCustomFields(query.Body());
        LoadFirst(query,
                  {.keep = Keep::InEntityAndResponseXML, .failure = u"Customer Object failed to load properly."});
    });
}

bool Customer::Update() {
    return Attempt([&] {
        UpdatePrecondition();  // Here it comes before the connection's checks.
        const qbxml::Request request = BeginMod();
        FillMod(request.Body());
        Write(request);
    });
}

bool Customer::Delete() {
    return Attempt([&] {
        Require(!CustomerName.empty(), kNameMissing);
        Execute(BeginDelete(RefID));
        Reset();
    });
}

bool Customer::UpdateCustomField(TextView name, TextView value) {
    return Attempt([&] {
        UpdatePrecondition();
        const qbxml::Request request = BeginRequest(value.empty() ? "DataExtDel" : "DataExtMod");
        const qbxml::Element field = request.Body();
        field.Set("OwnerID", kPublicOwner);
        field.Set("DataExtName", name);
        field.Set("ListDataExtType", u"Customer");
        field.Open("ListObjRef").SetIfAny("ListID", RefID);
        field.SetIfAny("DataExtValue", value);
        Execute(request);
    });
}

void Customer::Reset() {
    Ret.Recreate(0);
    ResetFieldsExcept(&Customer::FullName, &Customer::SubLevel, &Customer::Card, &Customer::Created,
                      &Customer::Modified, UnlessUsed(&Customer::PreferredMethod), UnlessUsed(&Customer::JobStatus),
                      UnlessUsed(&Customer::JobStartDate), UnlessUsed(&Customer::JobProjectedEndDate),
                      UnlessUsed(&Customer::JobEndDate), UnlessUsed(&Customer::JobDesc));
    ResetCard();
}

/// The values go, and the knowledge of which were set stays.
void Customer::ResetCard() {
    for (CardField<Text>* field : {&Card.Number, &Card.NameOnCard, &Card.Address, &Card.PostalCode})
        field->value.clear();
    Card.ExpMonth.value = Card.ExpYear.value = 0;
}

void Customer::SetSearchResultXML(TextView text) {
    Record::SetSearchResultXML(text);
    CountSearchResults();
}

void Customer::CountSearchResults() {
    // Setting a property is no operation, so the object does not count as used.
    QBEntity::Attempt([&] { SearchResultCount = Narrow(SearchResult().RecordList(Kind().name).size()); });
}

void Customer::FillAdd(qbxml::Element add) const {
    FillCommon(add, qbxml::IfEmpty::Omit);
    FillDesktopOnly(add, qbxml::IfEmpty::Omit);
    add.Set("IsActive", isActive);
    add.SetIfPositive("CreditLimit", CreditLimit);
    add.SetIfDate("JobStartDate", ProjectStartDate);
    if (!ProjectDesc.empty()) {
        add.Set("JobDesc", ProjectDesc);
        add.SetIfNamed("JobStatus", qbxml::kJobStatuses, ProjectStatus);
    }
}

void Customer::FillMod(qbxml::Element mod) const {
    FillCommon(mod, qbxml::IfEmpty::Send);
    if (PreferredMethod.FullName.empty()) {
        mod["PreferredPaymentMethodRef"].SetIfAny("ListID", PreferredMethod.ListID);
    } else {
        mod["PreferredPaymentMethodRef"].Set("FullName", PreferredMethod.FullName);
    }
    if (IsOnlineEdition()) return;

    FillDesktopOnly(mod, qbxml::IfEmpty::Send);
    if (Version().major >= kFirstMajorWithIsActiveInMod) mod.Set("IsActive", isActive);
    mod.Set("CreditLimit", CreditLimit);
    FillJob(mod);
}

void Customer::FillCommon(qbxml::Element customer, qbxml::IfEmpty ifEmpty) const {
    customer.Set("Name", CustomerName);
    customer.Set("CompanyName", CompanyName, ifEmpty);
    customer.Set("FirstName", FirstName, ifEmpty);
    customer.Set("MiddleName", MiddleName, ifEmpty);
    customer.Set("LastName", LastName, ifEmpty);
    customer.Set("BillAddress", BillAddress, ifEmpty);
    customer.Set("ShipAddress", ShipAddress, ifEmpty);
    customer.Set("Phone", Phone, ifEmpty);
    customer.Set("AltPhone", AltPhone, ifEmpty);
    customer.Set("Fax", Fax, ifEmpty);
    customer.Set("Email", Email, ifEmpty);
    if (Version().major >= kFirstMajorWithCc) customer.Set("Cc", Cc, isCcUnread ? qbxml::IfEmpty::Omit : ifEmpty);
    customer.SetIfAny("TermsRef", Terms);
    customer.Set("ResaleNumber", ResaleNumber, ifEmpty);
}

/// What an update for the online edition leaves out.
void Customer::FillDesktopOnly(qbxml::Element customer, qbxml::IfEmpty ifEmpty) const {
    customer.Set("ParentRef", Parent, ifEmpty);
    customer.Set("Contact", ContactName, ifEmpty);
    customer.Set("AltContact", AltContactName, ifEmpty);
    customer.Set("CustomerTypeRef", CustomerType, ifEmpty);
    customer.Set("SalesRepRef", SalesRep, ifEmpty);
    customer.Set("SalesTaxCodeRef", TaxCode, ifEmpty);
    customer.Set("ItemSalesTaxRef", TaxItem, ifEmpty);
    customer.Set("AccountNumber", AccountNumber, ifEmpty);
    customer.Set("Notes", Notes, ifEmpty);
    FillCard(customer["CreditCardInfo"]);
}

void Customer::FillCard(qbxml::Element card) const {
    const auto setIfWasSet = [card](std::string_view name, const auto& field) {
        if (field.wasSet) card.Set(name, field.value);
    };
    setIfWasSet("CreditCardNumber", Card.Number);
    if (Card.ExpMonth.value != 0) setIfWasSet("ExpirationMonth", Card.ExpMonth);
    setIfWasSet("ExpirationYear", Card.ExpYear);
    setIfWasSet("NameOnCard", Card.NameOnCard);
    setIfWasSet("CreditCardAddress", Card.Address);
    setIfWasSet("CreditCardPostalCode", Card.PostalCode);
}

void Customer::FillJob(qbxml::Element mod) const {
    mod.SetIfDate("JobStartDate", JobStartDate);
    mod.SetIfDate("JobProjectedEndDate", JobProjectedEndDate);
    mod.SetIfDate("JobEndDate", JobEndDate);
    if (!JobDesc.empty()) {
        mod.Set("JobDesc", Shortened(JobDesc));
        mod.SetIfNamed("JobStatus", qbxml::kJobStatuses, JobStatus);
    }
}

void Customer::ParseCustomerRet(qbxml::Node ret) {
    ReadIdentity(ret);
    ret.Read("TimeCreated", Created);
    ret.Read("TimeModified", Modified);
    ret.Read("Name", CustomerName);
    ret.Read("FullName", FullName);
    ret.Read("IsActive", isActive);
    ret.Read("ParentRef", Parent);
    ret.Read("Sublevel", SubLevel);
    ret.Read("CompanyName", CompanyName);
    ret.Read("FirstName", FirstName);
    ret.Read("MiddleName", MiddleName);
    ret.Read("LastName", LastName);
    ret.Read("BillAddress", BillAddress);
    ret.Read("ShipAddress", ShipAddress);
    ret.Read("Phone", Phone);
    ret.Read("AltPhone", AltPhone);
    ret.Read("Fax", Fax);
    ret.Read("Email", Email);
    if (answerSettings.Version().major < kFirstMajorWithCc) {
        isCcUnread = true;
    } else if (ret.Read("Cc", Cc)) {
        isCcUnread = false;
    }
    ret.Read("Contact", ContactName);
    ret.Read("AltContact", AltContactName);
    ret.Read("CustomerTypeRef", CustomerType);
    ret.Read("TermsRef", Terms);
    ret.Read("SalesRepRef", SalesRep);
    ret.Read("Balance", Balance);
    ret.Read("TotalBalance", TotalBalance);
    ret.Read("SalesTaxCodeRef", TaxCode);
    ret.Read("ItemSalesTaxRef", TaxItem);
    ret.Read("ResaleNumber", ResaleNumber);
    ret.Read("AccountNumber", AccountNumber);
    ret.Read("CreditLimit", CreditLimit);
    ret.Read("PreferredPaymentMethodRef", PreferredMethod);
    ret.Read("Notes", Notes);
    ReadCard(ret["CreditCardInfo"]);
    ReadJob(ret);
    DataExt.ReadFrom(ret);
}

void Customer::ReadCard(qbxml::Node card) {
    if (card.Read("CreditCardNumber", Card.Number.value)) Card.Number.wasSet = false;  // It comes back masked.
    card.Read("ExpirationMonth", Card.ExpMonth.value);
    card.Read("ExpirationYear", Card.ExpYear.value);
    card.Read("NameOnCard", Card.NameOnCard.value);
    card.Read("CreditCardAddress", Card.Address.value);
    card.Read("CreditCardPostalCode", Card.PostalCode.value);
}

void Customer::ReadJob(qbxml::Node ret) {
    if (ret.Read("JobStatus", qbxml::kJobStatuses, JobStatus)) ProjectStatus = JobStatus;
    if (ret.Read("JobDesc", JobDesc)) ProjectDesc = JobDesc;
    if (ret.ReadDateText("JobStartDate", JobStartDate)) {
        ProjectStartDate = JobStartDate;
    } else if (ret["JobStartDate"]) {
        ProjectStartDate.clear();
    }
    ret.ReadDateText("JobProjectedEndDate", JobProjectedEndDate);
    ret.ReadDateText("JobEndDate", JobEndDate);
}

}  // namespace quillmar
