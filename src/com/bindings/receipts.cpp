#include "com/bindings/transaction_binding.h"
#include "receipts/receive_payment.h"
#include "receipts/sales_receipt.h"

namespace quillmar::com {
namespace {

class SalesReceiptBinding final : public SaleBinding<_SalesReceipt, SalesReceipt> {
public:
    PROPERTY_AT(String, ItemQuantity, Items, Quantity)
    PROPERTY(String, CheckNumber, CheckNumber)
    REFERENCE_PROPERTIES(PaymentMethodID, PaymentMethodName, PaymentMethod)
    REFERENCE_PROPERTIES(DepositToAccountID, DepositToAccountName, DepositToAccount)

private:
    void Respell(Prompt& prompt) const override {
        SaleBinding::Respell(prompt);
        prompt.Depart({
            {.word = "Invoice"},
            {.members = "PaymentMethod* DepositToAccount*", .word = "ReceivePayment"},
        });
        RespellFrameAsCustomer(prompt);
    }
};

class ReceivePaymentBinding final : public RecordBinding<_ReceivePayment, ReceivePayment> {
public:
    BATCH_OPERATIONS
    LET(String, RefID, record.RefID = value)
    REFERENCE_PROPERTIES(CustomerID, CustomerName, Customer)
    REFERENCE_PROPERTIES(ARAccountID, ARAccountName, ARAccount)
    PROPERTY(String, TransactionDate, TransactionDate)
    PROPERTY(String, RefNumber, RefNumber)
    PROPERTY(Double, TotalAmount, TotalAmount)
    REFERENCE_PROPERTIES(PaymentMethodID, PaymentMethodName, PaymentMethod)
    PROPERTY(String, Memo, Memo)
    REFERENCE_PROPERTIES(DepositToAccountID, DepositToAccountName, DepositToAccount)
    PROPERTY(Double, UnusedPayment, UnusedPayment)
    PROPERTY(Double, UnusedCredits, UnusedCredits)
    PROPERTY(Boolean, IsAutoApply, IsAutoApply)

    LET(Integer, AppliedToCount, record.SetAppliedToCount(value))
    GET(Integer, AppliedToCount, record.AppliedTo.Count())
    PROPERTY_AT(String, AppliedToTxnID, AppliedTo, TxnID)
    PROPERTY_AT(String, AppliedToTransactionType, Details, TransactionType)
    PROPERTY_AT(String, AppliedToTransactionDate, Details, TransactionDate)
    PROPERTY_AT(String, AppliedToRefNumber, Details, RefNumber)
    PROPERTY_AT(String, AppliedToBalanceRemaining, Details, BalanceRemaining)
    PROPERTY_AT(Double, AppliedToAmount, AppliedTo, Amount)
    LET_AT(String, AppliedToCreditTxnID, record.Credits.At(index).TxnID = value)
    LET_AT(Double, AppliedToCredtAppliedAmount, record.Credits.At(index).Amount = value)
    PROPERTY_AT(Double, AppliedToDiscountAmount, AppliedTo, DiscountAmount)
    ID_PROPERTY_AT(AppliedToDiscountAccountID, AppliedTo, DiscountAccount)
    // The interface has this name as a number, and compiled callers depend on that.
    PROPERTY_AT(Double, AppliedToDiscountAccountName, AppliedTo, DiscountAccount.FullName)

private:
    void Respell(Prompt& prompt) const override {
        RespellFrameAsCustomer(prompt);
        prompt.Depart({
            {.members = "ARAccountName", .name = "ArAccountName"},
            {.members = "IsAutoApply", .name = "isAutoApply"},
            {.members = "AppliedTo*", .word = "recPay"},
            {.members = "AppliedToCount", .word = "ReceivePayment"},
        });
        prompt.showsDescription = prompt.member == "AppliedToTxnID" && prompt.access == Access::Let;
    }
};

}  // namespace

std::span<const ComClass> ReceiptClasses() {
    static constexpr std::array kClasses = {
        CREATABLE(SalesReceipt),
        CREATABLE(ReceivePayment),
    };
    return kClasses;
}

}  // namespace quillmar::com
