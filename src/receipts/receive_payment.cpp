/*
 * Sends a customer's payment to QuickBooks and reads one back into the same fields. `Add` and
 * `GenAddXML` both go through `BuildAdd`, so the text that is shown is put together like the
 * request that is sent. For answers, the constructor gives the base `ParseReceivePaymentRet`,
 * which passes the lines to `ReadAppliedTo` and on to `ReadAppliedLine`. `AppliedTo`, `Credits`
 * and `Details` go together by index, though their sizes can differ. A caller sets the count
 * before filling the lines, because setting it empties them.
 */
#include "receipts/receive_payment.h"

namespace quillmar {

ReceivePayment::ReceivePayment() : Record({"ReceivePayment", "TxnID"}, &ReceivePayment::ParseReceivePaymentRet) {}

bool ReceivePayment::Add() {
    return Attempt([&] { Write(BuildAdd()); });
}

bool ReceivePayment::Load(TextView id) {
    // The message names another class, and callers compare it as it stands.
    return Attempt(
        [&] { LoadFirst(BeginQueryWithLines("TxnID", id), {.failure = u"Class Object failed to load properly."}); });
}

SharedText ReceivePayment::GenAddXML() {
    return GenerateRequestText([&] { return BuildAdd(); });
}

bool ReceivePayment::AddFromAggregate(const Converted<SharedText>& requests) {
    return AddBatch(requests, Keep::Nothing);
}

void ReceivePayment::Reset() {
    ResetFieldsExcept(&ReceivePayment::EditSequence, UnlessUsed(&ReceivePayment::AppliedTo),
                      UnlessUsed(&ReceivePayment::Credits), UnlessUsed(&ReceivePayment::Details));
    // The field starts out as the current time, so a reset to initial values would leave a date
    // here; clearing it leaves the text empty.
    TransactionDate.clear();
    AppliedTo.ClearCount();
}

void ReceivePayment::SetAppliedToCount(std::int16_t count) {
    AppliedTo.Recreate(count);
    Credits.Recreate(count);
    // Kept for `ReadAppliedTo`, which gives the credits this size again. After a count of 3 and an
    // answer with one line, there are 1 line, 3 credits and 1 detail.
    countAsSet_ = count;
}

qbxml::Request ReceivePayment::BuildAdd() {
    qbxml::Request request = BeginAdd();
    const qbxml::Element add = request.Body();
    add.SetIfAny("CustomerRef", Customer);
    add.SetIfAny("ARAccountRef", ARAccount);
    FillTransactionDate(add, TransactionDate, AtCreation().TransactionDate);
    add.SetIfAny("RefNumber", RefNumber);
    add.Set("TotalAmount", TotalAmount);
    add.SetIfAny("PaymentMethodRef", PaymentMethod);
    add.SetIfAny("Memo", Memo);
    add.SetIfAny("DepositToAccountRef", DepositToAccount);
    // The request holds either the flag or the lines: with the flag set, lines that the caller
    // filled are not sent.
    if (IsAutoApply) {
        add.Set("IsAutoApply", true);
    } else {
        for (std::int16_t i = 0; i < AppliedTo.Count(); ++i) FillAppliedTo(add.Append("AppliedToTxnAdd"), i);
    }
    return request;
}

void ReceivePayment::FillAppliedTo(qbxml::Element applied, std::int16_t index) const {
    const AppliedLine& line = AppliedTo.At(index);
    applied.SetIfAny("TxnID", line.TxnID);
    applied.SetIfNotZero("PaymentAmount", line.Amount);
    applied.SetIfNotZero("DiscountAmount", line.DiscountAmount);
    applied.SetIfAny("DiscountAccountRef", line.DiscountAccount);
    // A read can leave more lines than credits: with a count of 1 and an answer of 2 lines, index
    // 1 has no credit slot.
    if (Credits.Has(index) && !Credits.At(index).TxnID.empty()) {
        applied["SetCredit"].Set("CreditTxnID", Credits.At(index).TxnID);
        applied["SetCredit"].Set("AppliedAmount", Credits.At(index).Amount);
    }
}

void ReceivePayment::ParseReceivePaymentRet(qbxml::Node ret) {
    ReadIdentity(ret);
    ret.Read("CustomerRef", Customer);
    ret.Read("ARAccountRef", ARAccount);
    ret.ReadDateText("TxnDate", TransactionDate);
    ret.Read("RefNumber", RefNumber);
    ret.Read("TotalAmount", TotalAmount);
    ret.Read("PaymentMethodRef", PaymentMethod);
    ret.Read("Memo", Memo);
    ret.Read("DepositToAccountRef", DepositToAccount);
    ret.Read("UnusedPayment", UnusedPayment);
    ret.Read("UnusedCredits", UnusedCredits);
    ReadAppliedTo(ret.Children("AppliedToTxnRet"));
}

void ReceivePayment::ReadAppliedTo(const std::vector<qbxml::Node>& lines) {
    // A read that starts from the values at creation empties the credits, but must leave the caller their slots.
    if (countAsSet_) Credits.Resize(*countAsSet_);
    if (lines.empty()) {
        AppliedTo.ClearCount();
        return;
    }
    AppliedTo.Resize(LineCount(lines.size()));
    Details.Resize(AppliedTo.Count());
    std::int16_t index = 0;
    for (const qbxml::Node ret : lines) ReadAppliedLine(ret, index++);
}

void ReceivePayment::ReadAppliedLine(qbxml::Node ret, std::int16_t index) {
    AppliedLine& line = AppliedTo.At(index);
    AppliedDetail& detail = Details.At(index);
    // With the ID that the line already holds, or none in the answer, the slots stay, and so does
    // a credit that the caller set for this transaction.
    if (Text id; ret.Read("TxnID", id) && id != line.TxnID) {
        // All that the slots hold belongs to another transaction.
        line = {.TxnID = std::move(id)};
        detail = {};
        if (Credits.Has(index)) Credits.At(index) = {};
    }
    ret.Read("TxnType", detail.TransactionType);
    ret.ReadDateText("TxnDate", detail.TransactionDate);
    ret.Read("RefNumber", detail.RefNumber);
    ret.Read("BalanceRemaining", detail.BalanceRemaining);
    // Sent as `PaymentAmount` but read as `Amount`; both use the same field.
    ret.Read("Amount", line.Amount);
    ret.Read("DiscountAmount", line.DiscountAmount);
    ret.Read("DiscountAccountRef", line.DiscountAccount);
}

}  // namespace quillmar
