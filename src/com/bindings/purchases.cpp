#include "com/bindings/transaction_binding.h"
#include "purchases/check.h"
#include "purchases/journal_entry.h"
#include "purchases/purchase_order.h"

namespace quillmar::com {
namespace {

class PurchaseOrderBinding final : public ItemTransactionBinding<_PurchaseOrder, PurchaseOrder> {
public:
    REFERENCE_PROPERTIES(VendorID, VendorName, Vendor)
    REFERENCE_PROPERTIES(TermsID, TermsName, Terms)
    REFERENCE_PROPERTIES(ShipToEntityID, ShipToEntityName, ShipToEntity)
    ADDRESS_PROPERTIES(VendorShippingAddressLine, VendorShipping, VendorAddress)
    PROPERTY(String, VendorMessage, VendorMessage)
    DATE_PROPERTY(ExpectedDate)
    PROPERTY(Boolean, isTaxIncluded, isTaxIncluded)
    GET(Boolean, IsFullyReceived, record.IsFullyReceived)
    GET(Boolean, IsManuallyClosed, record.IsManuallyClosed)
    PROPERTY_AT(String, ItemQuantity, Items, Quantity)
    REFERENCE_PROPERTIES_AT(ItemSalesTaxCodeID, ItemSalesTaxCodeName, Items, TaxCode)
    GET_AT(String, ItemLineID, record.LineIDs.At(index))

    // In these two references, setting one half empties the other.
    LET(String, ShipMethodID, record.ShipMethod = {.ListID = Text(value)})
    LET(String, ShipMethodName, record.ShipMethod = {.FullName = Text(value)})
    LET_AT(String, ItemId, record.Items.At(index).Item = {.ListID = Text(value)})
    LET_AT(String, ItemName, record.Items.At(index).Item = {.FullName = Text(value)})

private:
    void Respell(Prompt& prompt) const override {
        ItemTransactionBinding::Respell(prompt);
        prompt.Depart({{.word = "Invoice"}});
        RespellFrameAsCustomer(prompt);
    }
};

class CheckBinding final : public RecordBinding<_Check, Check> {
public:
    BATCH_OPERATIONS

    COM_METHOD Delete(BSTR* optionalId, VARIANT_BOOL* result) noexcept override {
        const TextView id = automation::String::In(optionalId ? *optionalId : nullptr);
        return Operate(result, [id](Check& record) { return record.Delete(id); });
    }

    LET(String, RefID, record.RefID = value)
    REFERENCE_PROPERTIES(AccountId, AccountName, Account)
    REFERENCE_PROPERTIES(PayeeId, PayeeName, Payee)
    ADDRESS_PROPERTIES(AddressLine, Address, Address)
    PROPERTY(Double, Amount, Amount)
    PROPERTY(Boolean, isToBePrinted, isToBePrinted)
    PROPERTY(String, Memo, Memo)
    PROPERTY(String, RefNumber, RefNumber)
    PROPERTY(String, TransactionDate, TransactionDate)

    COUNT_PROPERTY(ExpenseCount, Expenses, Resize)
    REFERENCE_PROPERTIES_AT(ExpenseAccountId, ExpenseAccountName, Expenses, Account)
    REFERENCE_PROPERTIES_AT(ExpenseClassId, ExpenseClassName, Expenses, Class)
    REFERENCE_PROPERTIES_AT(ExpenseCustomerId, ExpenseCustomerName, Expenses, Customer)
    PROPERTY_AT(Double, ExpenseAmount, Expenses, Amount)
    PROPERTY_AT(String, ExpenseMemo, Expenses, Memo)

    COUNT_PROPERTY(ItemCount, Items, Resize)
    REFERENCE_PROPERTIES_AT(ItemId, ItemName, Items, Item)
    REFERENCE_PROPERTIES_AT(ItemClassId, ItemClassName, Items, Class)
    REFERENCE_PROPERTIES_AT(ItemCustomerId, ItemCustomerName, Items, Customer)
    PROPERTY_AT(String, ItemDescription, Items, Description)
    PROPERTY_AT(String, ItemQuantity, Items, Quantity)
    PROPERTY_AT(Double, ItemCost, Items, Cost)
    PROPERTY_AT(Double, ItemAmount, Items, Amount)

private:
    void Respell(Prompt& prompt) const override {
        prompt.Depart({
            {.word = "Invoice"},
            {.members = "Address* Amount ExpenseCount ItemCount", .word = "Vendor"},
            {.members = "Account* Payee* RefID RefNumber TransactionDate", .access = Access::Get, .word = "Customer"},
            {.members = "Amount", .access = Access::Let, .type = "String"},
            {.members = "isToBePrinted", .type = "boolean"},
            {.members = "RefID", .name = "RefId"},
        });
        RespellFrameAsCustomer(prompt);
    }
};

#define JOURNAL_SIDE_PROPERTIES(Side, lines)                                    \
    COUNT_PROPERTY(Side##LineCount, lines, Recreate)                            \
    REFERENCE_PROPERTIES_AT(Side##AccountID, Side##AccountName, lines, Account) \
    REFERENCE_PROPERTIES_AT(Side##ClassID, Side##ClassName, lines, Class)       \
    REFERENCE_PROPERTIES_AT(Side##EntityID, Side##EntityName, lines, Entity)    \
    PROPERTY_AT(Double, Side##Amount, lines, Amount)                            \
    PROPERTY_AT(String, Side##Memo, lines, Memo)                                \
    PROPERTY_AT(String, Side##TxnLineID, lines, TxnLineID)

class JournalEntryBinding final : public RecordBinding<_JournalEntry, JournalEntry> {
public:
    OPERATION_WITH_TEXT(LoadByName)
    LET(String, RefID, record.RefID = value)
    PROPERTY(String, RefNumber, RefNumber)
    PROPERTY(String, TransactionDate, TransactionDate)
    JOURNAL_SIDE_PROPERTIES(Debit, Debits)
    JOURNAL_SIDE_PROPERTIES(Credit, Credits)

private:
    void Respell(Prompt& prompt) const override {
        prompt.Depart({
            {.word = "Customer"},
            {.members = "Debit* Credit*", .word = "Invoice"},
            {.members = "DebitLineCount CreditLineCount", .word = "Customer"},
            {.members = "DebitAccountName", .name = "mvarDebitAccountName"},
            {.members = "CreditAccountName", .name = "mvarCreditAccountName"},
        });
        RespellFrameAsCustomer(prompt);
    }
};

}  // namespace

std::span<const ComClass> PurchaseClasses() {
    static constexpr std::array kClasses = {
        CREATABLE(PurchaseOrder),
        CREATABLE(Check),
        CREATABLE(JournalEntry),
    };
    return kClasses;
}

}  // namespace quillmar::com
