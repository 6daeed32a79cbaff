#pragma once

#include <optional>

#include "frame/lines.h"
#include "frame/record.h"

namespace quillmar {

struct JournalLine {
    Text TxnLineID;
    qbxml::Reference Account;
    std::optional<double> Amount;  ///< One that was never set is not sent, and cannot be read either.
    Text Memo;
    qbxml::Reference Entity;
    qbxml::Reference Class;
};

struct JournalEntryFields : RecordFields {
    Text RefNumber;
    Text TransactionDate;
    Lines<JournalLine> Debits;
    Lines<JournalLine> Credits;
};

/// An entry of the general journal. QuickBooks alone judges whether it balances.
class JournalEntry : public Record<JournalEntryFields> {
public:
    JournalEntry();

    bool Add();
    bool Load(TextView id);

    /// Loads the first entry whose reference number is the name.
    bool LoadByName(TextView name);

    void Reset();

private:
    void LoadBy(std::string_view key, TextView value);
    void FillFromJournalEntryRecord(qbxml::Node ret);
};

}  // namespace quillmar
