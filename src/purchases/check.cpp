/*
 * Adds, loads and deletes checks together with their expense and item lines. `BuildAdd` assembles
 * the add request for both `Add` and `GenAddXML`, so the text shown and the one sent have the same
 * source. `AddFromAggregate` bypasses it and passes on requests that the caller supplies. Answers
 * are read by `FillFromCheckRecord`, which replaces both line lists or neither.
 */
#include "purchases/check.h"

#include "frame/item_line.h"

namespace quillmar {
namespace {

void FillExpense(qbxml::Element add, const CheckExpenseLine& line) {
    add.SetIfAny("AccountRef", line.Account);
    add.Set("Amount", line.Amount);
    add.SetIfAny("Memo", line.Memo);
    add.SetIfAny("CustomerRef", line.Customer);
    add.SetIfAny("ClassRef", line.Class);
}

// Sends quantity and cost even when they are zero values in the line, without a check here; the
// line's amount stays out, although `ReadItem` reads it back.
void FillItem(qbxml::Element add, const CheckItemLine& line) {
    add.SetIfAny("ItemRef", line.Item);
    add.SetIfAny("Desc", line.Description);
    add.Set("Quantity", line.Quantity);
    add.Set("Cost", line.Cost);
    add.SetIfAny("CustomerRef", line.Customer);
    add.SetIfAny("ClassRef", line.Class);
}

void ReadExpense(qbxml::Node ret, CheckExpenseLine& line) {
    ret.Read("AccountRef", line.Account);
    ret.Read("Amount", line.Amount);
    ret.Read("Memo", line.Memo);
    ret.Read("CustomerRef", line.Customer);
    ret.Read("ClassRef", line.Class);
}

void ReadItem(qbxml::Node ret, CheckItemLine& line) {
    ret.Read("ItemRef", line.Item);
    ret.Read("Desc", line.Description);
    ret.Read("Quantity", line.Quantity);
    ret.Read("Cost", line.Cost);
    ret.Read("Amount", line.Amount);
    ret.Read("CustomerRef", line.Customer);
    ret.Read("ClassRef", line.Class);
}

}  // namespace

Check::Check() : Record({"Check", "TxnID"}, &Check::FillFromCheckRecord) {}

bool Check::Add() {
    return Attempt([&] { Write(BuildAdd()); });
}

bool Check::Load(TextView id) {
    // The message names another class, and callers compare it as it stands.
    return Attempt(
        [&] { LoadFirst(BeginQueryWithLines("TxnID", id), {.failure = u"Class Object failed to load properly."}); });
}

bool Check::Delete(TextView id) {
    return Attempt([&] {
        // An explicit identifier wins over `RefID`. The check after this line therefore fails only
        // if both are empty.
        if (id.empty()) id = RefID;
        Require(!id.empty(),
                u"You must either load a Check object or set the ID parameter before calling the add method");
        Execute(BeginDelete(id));
    });
}

SharedText Check::GenAddXML() {
    return GenerateRequestText([&] { return BuildAdd(); });
}

bool Check::AddFromAggregate(const Converted<SharedText>& requests) {
    return AddBatch(requests, Keep::InEntityXMLAsSearchResult);
}

void Check::Reset() {
    // `EditSequence` is exempt from the reset, and the two lists are exempt on the condition that
    // `UnlessUsed` expresses.
    ResetFieldsExcept(&Check::EditSequence, UnlessUsed(&Check::Expenses), UnlessUsed(&Check::Items));
    // The field's default is the current time, so resetting it to defaults would leave a date
    // behind. It has to be emptied afterwards.
    TransactionDate.clear();
    Expenses.ClearCount();
    Items.ClearCount();
}

qbxml::Request Check::BuildAdd() {
    qbxml::Request request = BeginAdd();
    const qbxml::Element add = request.Body();
    add.SetIfAny("AccountRef", Account);
    add.SetIfAny("PayeeEntityRef", Payee);
    add.SetIfAny("RefNumber", RefNumber);
    // Passes the date set at creation alongside the current one, because this field starts out
    // filled even if the caller never touched it.
    FillTransactionDate(add, TransactionDate, AtCreation().TransactionDate);
    add.SetIfAny("Memo", Memo);
    add.SetIfAny("Address", Address);
    add.Set("IsToBePrinted", isToBePrinted);
    // Walks `Counted()` rather than the list itself, so the count that `Reset` clears decides
    // which lines are sent. Expense lines are appended ahead of item lines.
    for (const CheckExpenseLine& line : Expenses.Counted()) FillExpense(add.Append("ExpenseLineAdd"), line);
    for (const CheckItemLine& line : Items.Counted()) FillItem(add.Append("ItemLineAdd"), line);
    return request;
}

void Check::FillFromCheckRecord(qbxml::Node ret) {
    ReadIdentity(ret);
    ret.Read("AccountRef", Account);
    ret.Read("PayeeEntityRef", Payee);
    ret.Read("RefNumber", RefNumber);
    ret.ReadDateText("TxnDate", TransactionDate);
    ret.Read("Amount", Amount);
    ret.Read("Memo", Memo);
    ret.Read("Address", Address);
    ret.Read("IsToBePrinted", isToBePrinted);

    const std::vector<qbxml::Node> expenses = ret.Children("ExpenseLineRet");
    // Takes in two kinds of element, plain item lines and item groups, so a check made up of
    // groups alone does not look as if it had no items.
    const std::vector<qbxml::Node> items = ItemLinesOf(ret, "ItemLineRet", "ItemGroupLineRet");
    if (expenses.empty() && items.empty()) return;  // It was fetched without its lines.
    // With one kind present, both lists are replaced: two expenses and no items give `Items` an
    // empty list, so lines of an earlier check do not linger.
    Expenses.Replace(expenses, ReadExpense);
    Items.Replace(items, ReadItem);
}

}  // namespace quillmar
