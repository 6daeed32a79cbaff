#include "com/bindings/binding.h"
#include "names/customer.h"
#include "names/employee.h"
#include "names/time_tracking.h"
#include "names/vendor.h"

namespace quillmar::com {
namespace {

/// The members of a customer, a vendor and an employee.
template <class Interface, class Record>
class NameBinding : public RecordBinding<Interface, Record> {
public:
    OPERATION(Update)
    LET(String, RefID, record.RefID = value)
    PROPERTY(Boolean, isActive, isActive)
    PROPERTY(String, FirstName, FirstName)
    PROPERTY(String, MiddleName, MiddleName)
    PROPERTY(String, LastName, LastName)
    PROPERTY(String, Phone, Phone)
    PROPERTY(String, AltPhone, AltPhone)
    PROPERTY(String, Email, Email)
    PROPERTY(String, AccountNumber, AccountNumber)
    PROPERTY(String, Notes, Notes)
};

/// Adds the members of a customer and a vendor.
template <class Interface, class Record>
class PartnerBinding : public NameBinding<Interface, Record> {
public:
    OPERATION_WITH_TEXT(LoadByName)
    GET(String, QBXMlversionSupported, u"")
    GET(String, QBProductName, u"")
    PROPERTY(String, CompanyName, CompanyName)
    PROPERTY(String, Fax, Fax)
    PROPERTY(String, ContactName, ContactName)
    PROPERTY(String, AltContactName, AltContactName)
    REFERENCE_PROPERTIES(TermsID, TermsName, Terms)
    PROPERTY(Double, CreditLimit, CreditLimit)
    GET(Double, Balance, record.Balance)

protected:
    void Respell(Prompt& prompt) const override {
        RespellVersion(prompt);
        prompt.Depart({{.members = "isActive", .access = Access::Get, .name = "IsActive"}});
    }
};

/// A customer's address, whose fourth line takes any text and holds none.
#define CUSTOMER_ADDRESS_PROPERTIES(Prefix)                \
    SHORT_ADDRESS_PROPERTIES(Prefix##Line, Prefix, Prefix) \
    PROPERTY(String, Prefix##Country, Prefix.Country)      \
    LET(String, Prefix##Line4, )                           \
    GET(String, Prefix##Line4, u"")

#define CARD_PROPERTY(Type, Name, field)          \
    LET(Type, Name, record.Card.field.Set(value)) \
    GET(Type, Name, record.Card.field.value)

class CustomerBinding final : public PartnerBinding<_Customer, Customer> {
public:
    OPERATION(Delete)

    COM_METHOD UpdateCustomField(BSTR* name, BSTR* value, VARIANT_BOOL* result) noexcept override {
        if (!name || !value) return E_POINTER;
        return Operate(result, [&](Customer& record) {
            return record.UpdateCustomField(automation::String::In(*name), automation::String::In(*value));
        });
    }

    PROPERTY(String, CustomerName, CustomerName)
    GET(String, FullName, record.FullName)
    REFERENCE_PROPERTIES(ParentID, ParentName, Parent)
    GET(Integer, SubLevel, record.SubLevel)
    CUSTOMER_ADDRESS_PROPERTIES(BillAddress)
    CUSTOMER_ADDRESS_PROPERTIES(ShipAddress)
    PROPERTY(String, Cc, Cc)
    REFERENCE_PROPERTIES(CustomerTypeId, CustomerTypeName, CustomerType)
    REFERENCE_PROPERTIES(SalesRepID, SalesRepName, SalesRep)
    GET(Double, TotalBalance, record.TotalBalance)
    REFERENCE_PROPERTIES(TaxCodeID, TaxCodeName, TaxCode)
    REFERENCE_PROPERTIES(TaxItemID, TaxItemName, TaxItem)
    PROPERTY(String, ResaleNumber, ResaleNumber)
    REFERENCE_PROPERTIES(PreferredMethodID, PreferredMethod, PreferredMethod)
    CARD_PROPERTY(String, CreditCardNumber, Number)
    CARD_PROPERTY(Long, CreditCardExpMonth, ExpMonth)
    CARD_PROPERTY(Long, CreditCardExpYear, ExpYear)
    CARD_PROPERTY(String, NameOnCard, NameOnCard)
    CARD_PROPERTY(String, CreditCardAddress, Address)
    CARD_PROPERTY(String, CreditCardPostalCode, PostalCode)
    PROPERTY(psProjectStatuses, ProjectStatus, ProjectStatus)
    PROPERTY(psJobStatuses, JobStatus, JobStatus)
    DATE_PROPERTY(ProjectStartDate)
    DATE_PROPERTY(JobStartDate)
    DATE_PROPERTY(JobProjectedEndDate)
    DATE_PROPERTY(JobEndDate)
    PROPERTY(String, ProjectDesc, ProjectDesc)
    PROPERTY(String, JobDesc, JobDesc)
    GET(Date, CreateDate, record.Created.time)
    GET(Integer, CreateDateTimeZoneOffset, record.Created.zoneOffset)
    GET(Date, ModifiedDate, record.Modified.time)
    GET(Integer, ModifiedDateTimeZoneOffset, record.Modified.zoneOffset)
    DATA_EXT_PROPERTY
    TEXT_LIST_PROPERTIES(Ret, RetListCount)
    GET(Integer, SearchResultCount, record.SearchResultCount)

private:
    void Respell(Prompt& prompt) const override {
        PartnerBinding::Respell(prompt);
        prompt.Depart({
            {.members = "FullName", .name = "Fullname"},
            {.members = "SubLevel", .name = "Sublevel"},
            {.members = "ProjectDesc", .name = "mvarProjectDesc"},
            {.members = "JobDesc", .name = "mvarJobDesc"},
            {.members = "ProjectStatus", .name = "mvarProjectStatus"},
            {.members = "JobStatus", .name = "mvarJobStatus"},
            {.members = "JobStatus", .access = Access::Let, .type = "psProjectStatuses"},
            {.members = "RetListCount", .access = Access::Get, .type = Prompt::kNoType},
        });
    }
};

class VendorBinding final : public PartnerBinding<_Vendor, Vendor> {
public:
    PROPERTY(String, VendorName, VendorName)
    ADDRESS_PROPERTIES(AddressLine, Address, Address)
    PROPERTY(String, AddressCountry, Address.Country)
    REFERENCE_PROPERTIES(VendorTypeId, VendorTypeName, VendorType)
    PROPERTY(String, NameOnCheck, NameOnCheck)
    PROPERTY(String, TaxIdent, TaxIdent)
    PROPERTY(Boolean, is1099, is1099)
};

class EmployeeBinding final : public NameBinding<_Employee, Employee> {
public:
    LET(Long, QBConnMode, record.QBConnMode = Narrow(value))  // This class alone holds it in 16 bits.
    GET(String, EmployeeName, record.EmployeeName)
    PROPERTY(String, EmployeePrintAsName, EmployeePrintAsName)
    ADDRESS_PROPERTIES(AddressLine, Address, Address)
    PROPERTY(GenderConstants, Gender, Gender)
    PROPERTY(String, HireDate, HireDate)
    PROPERTY(String, ReleaseDate, ReleaseDate)
    PROPERTY(String, SSN, SSN)

private:
    /// Programs compiled against `Employee___v0` find their members in the same places.
    bool Implements(REFIID iid) const override {
        constexpr IID kEmployeeV0 = {0x0E7CEA47, 0xFE93, 0x4040, {0xA0, 0x2E, 0x8F, 0xB3, 0x5B, 0x2F, 0x8D, 0xEF}};
        return NameBinding::Implements(iid) || iid == kEmployeeV0;
    }
};

class TimeTrackingBinding final : public RecordBinding<_TimeTracking, TimeTracking> {
public:
    OPERATION(Delete)
    REFERENCE_PROPERTIES(CustomerID, CustomerName, Customer)
    PROPERTY(Integer, DurationHours, Duration.hours)
    PROPERTY(Integer, DurationMinutes, Duration.minutes)
    REFERENCE_PROPERTIES(ResourceID, ResourceName, Resource)
    PROPERTY(Boolean, isBillable, isBillable)
    PROPERTY(Boolean, isBilled, isBilled)
    PROPERTY(String, Notes, Notes)
    REFERENCE_PROPERTIES(ServiceItemID, ServiceItemName, ServiceItem)
    PROPERTY(Date, TransactionDate, TransactionDate)
    REFERENCE_PROPERTIES(ClassID, ClassName, Class)

private:
    void Respell(Prompt& prompt) const override { RespellVersion(prompt); }
};

}  // namespace

std::span<const ComClass> NameClasses() {
    static constexpr std::array kClasses = {
        CREATABLE(Customer),
        CREATABLE(Employee),
        CREATABLE(TimeTracking),
        CREATABLE(Vendor),
    };
    return kClasses;
}

}  // namespace quillmar::com
