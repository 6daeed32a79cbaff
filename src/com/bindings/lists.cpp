#include "com/bindings/binding.h"
#include "lists/account.h"
#include "lists/class.h"
#include "lists/customer_type.h"
#include "lists/date_driven_term.h"
#include "lists/payment_method.h"
#include "lists/sales_tax_code.h"
#include "lists/term.h"

namespace quillmar::com {
namespace {

template <class Interface, class Record>
class ListBinding : public RecordBinding<Interface, Record> {
public:
    OPERATION_WITH_TEXT(LoadByName)
    LET(String, RefID, record.RefID = value)
    PROPERTY(Boolean, isActive, isActive)
};

class AccountBinding final : public ListBinding<_Account, Account> {
public:
    OPERATION(Update)
    PROPERTY(String, Name, Name)
    PROPERTY(String, FullName, FullName)
    PROPERTY(String, Description, Description)
    PROPERTY(enAccountType, AccountType, AccountType)
    PROPERTY(String, ParentID, ParentID)
};

class ClassBinding final : public ListBinding<_Class, Class> {
public:
    PROPERTY(String, Name, Name)
    PROPERTY(String, FullName, FullName)
    PROPERTY(String, ParentID, ParentID)
    GET(Integer, SubLevel, record.SubLevel)
};

class CustomerTypeBinding final : public ListBinding<_CustomerType, CustomerType> {
public:
    PROPERTY(String, CustomerType, Name)
};

class DateDrivenTermBinding final : public ListBinding<_DateDrivenTerm, DateDrivenTerm> {
public:
    PROPERTY(String, Name, Name)
    PROPERTY(Double, DiscountPct, DiscountPct)
    PROPERTY(Integer, DayOfMonthDue, DayOfMonthDue)
    PROPERTY(Integer, DueNextMonthDays, DueNextMonthDays)
    PROPERTY(Integer, DiscountDayOfMonth, DiscountDayOfMonth)
};

class PaymentMethodBinding final : public ListBinding<_PaymentMethod, PaymentMethod> {
public:
    PROPERTY(String, Name, Name)
};

class SalesTaxCodeBinding final : public ListBinding<_SalesTaxCode, SalesTaxCode> {
public:
    PROPERTY(String, Name, Name)
    PROPERTY(String, Desc, Desc)
    PROPERTY(Boolean, Taxable, Taxable)
};

class TermBinding final : public ListBinding<_Term, Term> {
public:
    PROPERTY(String, Name, Name)
    PROPERTY(Integer, DueDays, DueDays)
    PROPERTY(Integer, DiscountDays, DiscountDays)
    PROPERTY(Double, DiscountPct, DiscountPct)
};

}  // namespace

std::span<const ComClass> ListClasses() {
    static constexpr std::array kClasses = {
        CREATABLE(Account),       CREATABLE(Class),        CREATABLE(CustomerType), CREATABLE(DateDrivenTerm),
        CREATABLE(PaymentMethod), CREATABLE(SalesTaxCode), CREATABLE(Term),
    };
    return kClasses;
}

}  // namespace quillmar::com
