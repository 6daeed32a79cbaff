#include "com/bindings/transaction_binding.h"
#include "sales/credit_memo.h"
#include "sales/invoice.h"

namespace quillmar::com {
namespace {

template <class Interface, class Record>
class SaleOnAccountBinding : public SaleBinding<Interface, Record> {
public:
    REFERENCE_PROPERTIES(ARAccountID, ARAccountName, ARAccount)
    REFERENCE_PROPERTIES(TermsID, TermsName, Terms)
    PROPERTY(String, PONumber, PONumber)
    GET(String, AppliedAmount, record.AppliedAmount)
    GET(String, BalanceRemaining, record.BalanceRemaining)
    GET(Boolean, isFinanceCharge, record.isFinanceCharge)
    GET(Boolean, isPaid, record.isPaid)
};

class InvoiceBinding final : public SaleOnAccountBinding<_Invoice, Invoice> {
public:
    BATCH_OPERATIONS
    PROPERTY_AT(String, ItemQuantity, Items, Quantity)
    PROPERTY_AT(Double, ItemRatePercent, Items, RatePercent)
    GET_AT(Double, ItemTypeID, record.Items.At(index).TypeID)
    DATA_EXT_PROPERTY
};

class CreditMemoBinding final : public SaleOnAccountBinding<_CreditMemo, CreditMemo> {
public:
    PROPERTY_AT(Double, ItemQuantity, Items, Quantity)
    GET(String, TotalAmount, record.TotalAmount)

private:
    void Respell(Prompt& prompt) const override {
        SaleOnAccountBinding::Respell(prompt);
        prompt.Depart({{.members = "TotalAmount", .type = "Double"}});
    }
};

}  // namespace

std::span<const ComClass> SalesClasses() {
    static constexpr std::array kClasses = {
        CREATABLE(Invoice),
        CREATABLE(CreditMemo),
    };
    return kClasses;
}

}  // namespace quillmar::com
