#pragma once

#include "sales/sale_on_account.h"

namespace quillmar {

struct CreditMemoFields : SaleOnAccountFields {
    double TotalAmount = 0;
};

/// A credit to a customer, as for goods returned.
class CreditMemo : public Sale<CreditMemoFields> {
public:
    CreditMemo();

    bool Load(TextView id);
    bool LoadByRef(TextView refNumber);
    bool Add();

    /// Unlike an invoice's it also empties `LastError`.
    void Reset();

private:
    bool LoadBy(std::string_view key, TextView value, Keep keep);
    void ParseCreditMemoRet(qbxml::Node ret);
};

}  // namespace quillmar
