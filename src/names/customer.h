#pragma once

#include "frame/custom_fields.h"
#include "frame/lines.h"
#include "frame/record.h"

namespace quillmar {

/// A field of a credit card. It is sent only once the caller has set it.
template <class Value>
struct CardField {
    Value value{};
    bool wasSet = false;

    template <class Given>
    void Set(Given given) {
        value = given;
        wasSet = true;
    }
};

struct CreditCard {
    CardField<Text> Number;
    CardField<std::int32_t> ExpMonth;
    CardField<std::int32_t> ExpYear;
    CardField<Text> NameOnCard;
    CardField<Text> Address;
    CardField<Text> PostalCode;
};

struct CustomerFields : RecordFields {
    static constexpr qbxml::AddressForm kAddressForm{.lines = 3, .hasCountry = true};
    static constexpr std::int32_t kJobStatusNone = 3;

    Text CustomerName;
    Text FullName;
    bool isActive = true;
    qbxml::Reference Parent;
    std::int16_t SubLevel = 0;
    Text CompanyName;
    Text FirstName, MiddleName, LastName;
    qbxml::Address BillAddress{kAddressForm};
    qbxml::Address ShipAddress{kAddressForm};
    Text Phone, AltPhone, Fax, Email, Cc;
    bool isCcUnread = false;  ///< The record was read under a version without `Cc`, so it may have one all the same.
    Text ContactName, AltContactName;
    qbxml::Reference CustomerType;
    qbxml::Reference Terms;
    qbxml::Reference SalesRep;
    qbxml::Reference TaxCode;
    qbxml::Reference TaxItem;
    qbxml::Reference PreferredMethod;
    double Balance = 0;
    double TotalBalance = 0;
    double CreditLimit = 0;
    Text ResaleNumber;
    Text AccountNumber;
    Text Notes;
    CreditCard Card;
    qbxml::Timestamp Created;
    qbxml::Timestamp Modified;
    CustomFieldCollection DataExt;

    // The job's data is held twice, and a load fills both sets. `Add` sends this one,
    std::int32_t ProjectStatus = kJobStatusNone;
    Text ProjectStartDate;
    Text ProjectDesc;

    // and `Update` this one.
    std::int32_t JobStatus = 0;
    Text JobStartDate, JobProjectedEndDate, JobEndDate;
    Text JobDesc;
};

/// A customer, or a job of one.
class Customer : public Record<CustomerFields> {
public:
    Customer();

    Lines<Text> Ret;  ///< The elements that `Load` asks for; with none, it asks for all.
    std::int16_t SearchResultCount = 0;

    bool Add();
    bool Load(TextView id);
    bool LoadByName(TextView name);
    bool Update();

    /// Deletes the customer that `RefID` names, and then resets the object.
    bool Delete();

    /// Sets one custom field of the loaded customer in QuickBooks, or removes it if the value is empty.
    bool UpdateCustomField(TextView name, TextView value);

    void Reset();

    /// Stores the search result and counts its customers; `LastError` says if that fails.
    void SetSearchResultXML(TextView text) override;

private:
    void CountSearchResults();
    void ResetCard();

    void FillAdd(qbxml::Element add) const;
    void FillMod(qbxml::Element mod) const;
    void FillCommon(qbxml::Element customer, qbxml::IfEmpty ifEmpty) const;
    void FillDesktopOnly(qbxml::Element customer, qbxml::IfEmpty ifEmpty) const;
    void FillCard(qbxml::Element card) const;
    void FillJob(qbxml::Element mod) const;

    void ParseCustomerRet(qbxml::Node ret);
    void ReadCard(qbxml::Node card);
    void ReadJob(qbxml::Node ret);
};

}  // namespace quillmar
