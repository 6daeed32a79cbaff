#pragma once

#include "frame/sale.h"

namespace quillmar {

/// What an invoice and a credit memo have beyond a sales receipt: both stand in the customer's account.
struct SaleOnAccountFields : SaleFields {
    qbxml::Reference ARAccount;
    qbxml::Reference Terms;
    Text PONumber;
    double BalanceRemaining = 0;

    // A credit memo shows these three as well, but its record never fills them.
    double AppliedAmount = 0;
    bool isFinanceCharge = false;
    bool isPaid = false;

    void FillHeader(qbxml::Element sale, qbxml::IfEmpty ifEmpty) const;
    void ReadHeader(qbxml::Node ret);
};

}  // namespace quillmar
