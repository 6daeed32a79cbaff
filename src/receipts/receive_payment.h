#pragma once

#include <optional>

#include "frame/date_text.h"
#include "frame/lines.h"
#include "frame/record.h"

namespace quillmar {

/// What is both sent and read of a transaction that a payment pays.
struct AppliedLine {
    Text TxnID;
    double Amount = 0;
    double DiscountAmount = 0;
    qbxml::Reference DiscountAccount = {};
};

/// What is only sent of it: a credit that helps to pay it.
struct AppliedCredit {
    Text TxnID;
    double Amount = 0;
};

/// What is only read of it.
struct AppliedDetail {
    Text TransactionType;
    Text TransactionDate;
    Text RefNumber;
    double BalanceRemaining = 0;
};

struct ReceivePaymentFields : RecordFields {
    qbxml::Reference Customer;
    qbxml::Reference ARAccount;
    Text TransactionDate = NowAsText();
    Text RefNumber;
    double TotalAmount = 0;
    qbxml::Reference PaymentMethod;
    Text Memo;
    qbxml::Reference DepositToAccount;
    double UnusedPayment = 0;
    double UnusedCredits = 0;

    // The count sizes the first two and a record the first and the last, so the three can differ in size.
    Lines<AppliedLine> AppliedTo;
    Slots<AppliedCredit> Credits;
    Slots<AppliedDetail> Details;
};

/// A customer's payment and the transactions that it pays.
class ReceivePayment : public Record<ReceivePaymentFields> {
public:
    ReceivePayment();

    bool IsAutoApply = false;  ///< No part of the record: neither a read nor a reset changes it.

    bool Add();
    bool Load(TextView id);

    /// The request that `Add` would send, or "Error".
    SharedText GenAddXML();

    /// Sends a text of add requests and reads the first payment of the answer.
    bool AddFromAggregate(const Converted<SharedText>& requests);

    void Reset();

    /// Sets the count and empties all that is sent of the lines.
    void SetAppliedToCount(std::int16_t count);

private:
    qbxml::Request BuildAdd();
    void FillAppliedTo(qbxml::Element applied, std::int16_t index) const;
    void ParseReceivePaymentRet(qbxml::Node ret);
    void ReadAppliedTo(const std::vector<qbxml::Node>& lines);
    void ReadAppliedLine(qbxml::Node ret, std::int16_t index);

    std::optional<std::int16_t> countAsSet_;  ///< The number of lines for which the caller has sized the credits.
};

}  // namespace quillmar
