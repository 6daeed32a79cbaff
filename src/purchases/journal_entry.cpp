/*
 * Adds and loads general journal entries, whose debit and credit lines have the same shape. One
 * pair of helpers, `FillLine` and `ReadLine`, therefore serves both lists, and the element name
 * alone tells the sides apart. Both loads go through `LoadBy`, which asks for the lines as well,
 * and the answer reaches the fields through `FillFromJournalEntryRecord`.
 */
#include "purchases/journal_entry.h"

#include "frame/date_text.h"

namespace quillmar {

namespace {

void FillLine(qbxml::Element add, const JournalLine& line) {
    add.SetIfAny("AccountRef", line.Account);
    // Tests whether an amount was set, not whether it is zero: an explicit 0 is sent.
    if (line.Amount) add.Set("Amount", *line.Amount);
    add.SetIfAny("Memo", line.Memo);
    add.SetIfAny("EntityRef", line.Entity);
    add.SetIfAny("ClassRef", line.Class);
}

void ReadLine(qbxml::Node ret, JournalLine& line) {
    ret.Read("TxnLineID", line.TxnLineID);
    ret.Read("AccountRef", line.Account);
    // Reads into a local first, so that a line without an amount stays unset instead of becoming
    // 0.
    if (double amount = 0; ret.Read("Amount", amount)) line.Amount = amount;
    ret.Read("Memo", line.Memo);
    ret.Read("EntityRef", line.Entity);
    ret.Read("ClassRef", line.Class);
}

}  // namespace

JournalEntry::JournalEntry() : Record({"JournalEntry", "TxnID"}, &JournalEntry::FillFromJournalEntryRecord) {}

bool JournalEntry::Add() {
    return Attempt([&] {
        const qbxml::Request request = BeginAdd();
        const qbxml::Element add = request.Body();
        FillTransactionDate(add, TransactionDate);
        add.Set("RefNumber", RefNumber);
        for (const JournalLine& line : Debits.Counted()) FillLine(add.Append("JournalDebitLine"), line);
        for (const JournalLine& line : Credits.Counted()) FillLine(add.Append("JournalCreditLine"), line);
        Write(request);
    });
}

bool JournalEntry::Load(TextView id) {
    return Attempt([&] { LoadBy("TxnID", id); });
}

bool JournalEntry::LoadByName(TextView name) {
    // The name is matched against `RefNumber`, since that is what the query is keyed by.
    return AttemptByName(name, "Name", [&] { LoadBy("RefNumber", name); });
}

void JournalEntry::Reset() {
    ResetFieldsExcept(UnlessUsed(&JournalEntry::Debits), UnlessUsed(&JournalEntry::Credits));
    // Clears the counts separately, as the lists may be exempt from the reset above; `Add` sends
    // what `Counted()` yields.
    Debits.ClearCount();
    Credits.ClearCount();
}

void JournalEntry::LoadBy(std::string_view key, TextView value) {
    // The message names another class, and callers compare it as it stands.
    LoadFirst(BeginQueryWithLines(key, value), {.failure = u"Class Object failed to load properly."});
}

void JournalEntry::FillFromJournalEntryRecord(qbxml::Node ret) {
    ReadIdentity(ret);
    ret.ReadDateText("TxnDate", TransactionDate);
    ret.Read("RefNumber", RefNumber);

    const std::vector<qbxml::Node> debits = ret.Children("JournalDebitLine");
    const std::vector<qbxml::Node> credits = ret.Children("JournalCreditLine");
    // Leaving here keeps the lines already held. If just one side is present, say two debits and
    // no credits, both lists are replaced and `Credits` gets an empty one.
    if (debits.empty() && credits.empty()) return;  // It was fetched without its lines.
    Debits.Replace(debits, ReadLine);
    Credits.Replace(credits, ReadLine);
}

}  // namespace quillmar
