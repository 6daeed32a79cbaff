/*
 * Adds and loads invoices and generates their add requests. `Add` and `GenAddXML` use the same
 * `BuildAdd`, while `AddFromAggregate` sends requests that the caller supplies as text. Answers
 * are parsed by `ParseInvoiceRet`, which has the lines read through `ReadInvoiceLine`.
 */
#include "sales/invoice.h"

namespace quillmar {

namespace {

void ReadInvoiceLine(qbxml::Node ret, ItemLine& line) {
    constexpr std::int16_t kItemLineType = 1;
    ReadItemLine(ret, line);
    ret.Read("RatePercent", line.RatePercent);
    // Only a line that is present in the answer gets the type; for an empty node `TypeID` stays as
    // `ReadItemLine` left it.
    if (ret) line.TypeID = kItemLineType;
}

}  // namespace

Invoice::Invoice() : Sale({"Invoice", "TxnID"}, &Invoice::ParseInvoiceRet) {}

bool Invoice::Load(TextView id) { return LoadBy("TxnID", id); }

bool Invoice::LoadByRef(TextView refNumber) { return LoadBy("RefNumber", refNumber); }

bool Invoice::Add() {
    return Attempt([&] { Write(BuildAdd(), Keep::InEntityXMLAsSearchResult); });
}

SharedText Invoice::GenAddXML() {
    return GenerateRequestText([&] { return BuildAdd(); });
}

bool Invoice::AddFromAggregate(const Converted<SharedText>& requests) {
    return AddBatch(requests, Keep::InEntityXMLAsSearchResult);
}

bool Invoice::LoadBy(std::string_view key, TextView value) {
    return Attempt([&] {
        const qbxml::Request query = BeginQueryWithLines(key, value);
        // QuickBooks returns custom fields only when the query asks for them, and
        // `ParseInvoiceRet` reads `DataExt` from the answer.
        AskForCustomFields(query.Body());
        LoadFirst(query, {.keep = Keep::InEntityAndResponseXML, .failure = u"Invoice Object failed to load properly."});
    });
}

void Invoice::ParseInvoiceRet(qbxml::Node ret) {
    ReadIdentity(ret);
    ReadHeader(ret);
    ret.Read("IsFinanceCharge", isFinanceCharge);
    ret.Read("AppliedAmount", AppliedAmount);
    ret.Read("BalanceRemaining", BalanceRemaining);
    ret.Read("IsPaid", isPaid);
    Items.Replace(ItemLinesOf(ret, "InvoiceLineRet", "InvoiceLineGroupRet"), ReadInvoiceLine);
    DataExt.ReadFrom(ret);
}

}  // namespace quillmar
