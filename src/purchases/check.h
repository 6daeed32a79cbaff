#pragma once

#include "frame/date_text.h"
#include "frame/lines.h"
#include "frame/record.h"

namespace quillmar {

struct CheckExpenseLine {
    qbxml::Reference Account;
    double Amount = 0;
    Text Memo;
    qbxml::Reference Customer;
    qbxml::Reference Class;
};

struct CheckItemLine {
    qbxml::Reference Item;
    Text Description;
    double Quantity = 0;
    double Cost = 0;
    double Amount = 0;  ///< Never sent: QuickBooks works it out from quantity and cost.
    qbxml::Reference Customer;
    qbxml::Reference Class;
};

struct CheckFields : RecordFields {
    qbxml::Reference Account;
    qbxml::Reference Payee;
    Text RefNumber;
    Text TransactionDate = NowAsText();
    double Amount = 0;  ///< Never sent: QuickBooks adds up the lines.
    Text Memo;
    qbxml::Address Address;
    bool isToBePrinted = true;
    Lines<CheckExpenseLine> Expenses;
    Lines<CheckItemLine> Items;
};

/// A check that the company writes.
class Check : public Record<CheckFields> {
public:
    Check();

    bool Add();
    bool Load(TextView id);

    /// Deletes the check with that identifier, or with `RefID` if it is empty. The object keeps its values.
    bool Delete(TextView id);

    /// The request that `Add` would send, or "Error".
    SharedText GenAddXML();

    /// Sends a text of add requests and reads the first check of the answer.
    bool AddFromAggregate(const Converted<SharedText>& requests);

    void Reset();

private:
    qbxml::Request BuildAdd();
    void FillFromCheckRecord(qbxml::Node ret);
};

}  // namespace quillmar
