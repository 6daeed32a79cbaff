/*
 * Declares a sales receipt as the common sale with a check number, payment method and deposit
 * account added. `SalesReceiptFields` goes to `Sale` as its template argument, which supplies the
 * record's fields.
 */
#pragma once

#include "frame/sale.h"

namespace quillmar {

struct SalesReceiptFields : SaleFields {
    Text CheckNumber;
    qbxml::Reference PaymentMethod;
    qbxml::Reference DepositToAccount;

    void FillHeader(qbxml::Element sale, qbxml::IfEmpty ifEmpty) const;
};

/// A sale that is paid when it is made.
class SalesReceipt : public Sale<SalesReceiptFields> {
public:
    SalesReceipt();

    bool Load(TextView id);
    bool LoadByRef(TextView refNumber);
    bool Add();

private:
    bool LoadBy(std::string_view key, TextView value);
    void ParseSalesReceiptRet(qbxml::Node ret);
};

}  // namespace quillmar
