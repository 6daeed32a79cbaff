// Any text as an answer or a search result, with every record reader behind it.

#include "frame/qb_host.h"
#include "fuzzer.h"
#include "items/item.h"
#include "lists/account.h"
#include "lists/class.h"
#include "lists/customer_type.h"
#include "lists/date_driven_term.h"
#include "lists/payment_method.h"
#include "lists/sales_tax_code.h"
#include "lists/term.h"
#include "names/customer.h"
#include "names/employee.h"
#include "names/time_tracking.h"
#include "names/vendor.h"
#include "purchases/check.h"
#include "purchases/journal_entry.h"
#include "purchases/purchase_order.h"
#include "receipts/receive_payment.h"
#include "receipts/sales_receipt.h"
#include "sales/credit_memo.h"
#include "sales/invoice.h"
#include "search/deleted_record.h"
#include "support/fake_platform.h"

namespace quillmar::test {
namespace {

void CheckOutcome(const QBEntity& entity, bool succeeded) {
    const TextView error = entity.LastError;
    Insist(succeeded == error.empty(), "LastError is empty exactly after a success");
    Insist(error != u"The operation failed unexpectedly.", "every failure is one that was foreseen");
}

template <class Record>
void ReadWith(const Text& text) {
    Record record;
    record.QBXMlversion = u"13.0";
    record.SetSearchResultXML(text);
    bool isLoaded = false;
    for (const std::int32_t index : {0, 1}) {
        const bool succeeded = record.LoadFromSearchResultXML(index);
        CheckOutcome(record, succeeded);
        if (!succeeded) break;
        isLoaded = true;
    }
    Fake().answers = {text, text};
    if constexpr (requires { record.Update(); }) {
        if (isLoaded) CheckOutcome(record, record.Update());
    }
    if constexpr (requires { record.GenAddXML(); }) CheckOutcome(record, record.AddFromAggregate(SharedText()));
}

template <class... Records>
void ReadWithEach(const Text& text) {
    (ReadWith<Records>(text), ...);
}

void ReadAnswer(const Text& text) {
    Fake() = {};
    Fake().answers = {text};
    QBHost host;
    host.SetConnectionString(u"HOST=relay PORT=1 PASSWORD=secret");
    CheckOutcome(host, host.Load());
    const bool isAnswer = !host.QBEntityXML.View().empty();
    if (!isAnswer) return;

    ReadWithEach<Account, Check, Class, CreditMemo, Customer, CustomerType, DateDrivenTerm, DeletedItem, DeletedTrans,
                 Employee, Invoice, Item, JournalEntry, PaymentMethod, PurchaseOrder, ReceivePayment, SalesReceipt,
                 SalesTaxCode, Term, TimeTracking, Vendor>(text);
}

}  // namespace
}  // namespace quillmar::test

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quillmar::test::ReadAnswer(quillmar::test::TextFrom(data, size));
    return 0;
}
