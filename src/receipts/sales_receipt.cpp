/*
 * Adds and loads sales that are paid at once. Both loads go through `LoadBy` and differ only in
 * the element they search by, `TxnID` or `RefNumber`. The constructor hands `ParseSalesReceiptRet`
 * to the base as the parser of answers; it reads the identity, the header common to sales, the
 * three fields of a receipt and then the lines.
 */
#include "receipts/sales_receipt.h"

namespace quillmar {

void SalesReceiptFields::FillHeader(qbxml::Element sale, qbxml::IfEmpty ifEmpty) const {
    // `ifEmpty` is handed on unchanged, so the shared fields and the receipt's own get the same
    // rule for empty values.
    SaleFields::FillHeader(sale, ifEmpty);
    sale.Set("CheckNumber", CheckNumber, ifEmpty);
    sale.Set("PaymentMethodRef", PaymentMethod, ifEmpty);
    sale.Set("DepositToAccountRef", DepositToAccount, ifEmpty);
}

SalesReceipt::SalesReceipt() : Sale({"SalesReceipt", "TxnID"}, &SalesReceipt::ParseSalesReceiptRet) {}

bool SalesReceipt::Load(TextView id) { return LoadBy("TxnID", id); }

bool SalesReceipt::LoadByRef(TextView refNumber) { return LoadBy("RefNumber", refNumber); }

bool SalesReceipt::Add() {
    return Attempt([&] { Write(BuildAdd(), Keep::InEntityXMLAsSearchResult); });
}

bool SalesReceipt::LoadBy(std::string_view key, TextView value) {
    // The message names another class, and callers compare it as it stands.
    return Attempt(
        [&] { LoadFirst(BeginQueryWithLines(key, value), {.failure = u"Invoice Object failed to load properly."}); });
}

void SalesReceipt::ParseSalesReceiptRet(qbxml::Node ret) {
    ReadIdentity(ret);
    ReadHeader(ret);
    ret.Read("CheckNumber", CheckNumber);
    ret.Read("PaymentMethodRef", PaymentMethod);
    ret.Read("DepositToAccountRef", DepositToAccount);
    Items.Replace(ItemLinesOf(ret, "SalesReceiptLineRet", "SalesReceiptLineGroupRet"), ReadItemLine);
}

}  // namespace quillmar
