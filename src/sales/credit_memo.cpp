/*
 * Adds and loads credit memos. Both loads share `LoadBy`, but a load by ID asks to keep the
 * response XML as well as the entity's, while one by reference number asks only for the entity's.
 */
#include "sales/credit_memo.h"

namespace quillmar {

CreditMemo::CreditMemo() : Sale({"CreditMemo", "TxnID"}, &CreditMemo::ParseCreditMemoRet) {}

bool CreditMemo::Load(TextView id) { return LoadBy("TxnID", id, Keep::InEntityAndResponseXML); }

bool CreditMemo::LoadByRef(TextView refNumber) { return LoadBy("RefNumber", refNumber, Keep::InEntityXML); }

bool CreditMemo::Add() {
    return Attempt([&] { Write(BuildAdd()); });
}

void CreditMemo::Reset() {
    LastError = {};
    Sale::Reset();
}

bool CreditMemo::LoadBy(std::string_view key, TextView value, Keep keep) {
    return Attempt([&] {
        LoadFirst(BeginQueryWithLines(key, value),
                  {.keep = keep, .failure = u"CreditMemo Object failed to load properly."});
    });
}

void CreditMemo::ParseCreditMemoRet(qbxml::Node ret) {
    ReadIdentity(ret);
    ReadHeader(ret);
    ret.Read("TotalAmount", TotalAmount);
    // The credit still open goes into the field that holds an invoice's unpaid balance.
    ret.Read("CreditRemaining", BalanceRemaining);
    Items.Replace(ItemLinesOf(ret, "CreditMemoLineRet", "CreditMemoLineGroupRet"), ReadItemLine);
}

}  // namespace quillmar
