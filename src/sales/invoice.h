#pragma once

#include "frame/custom_fields.h"
#include "sales/sale_on_account.h"

namespace quillmar {

struct InvoiceFields : SaleOnAccountFields {
    CustomFieldCollection DataExt;
};

/// A sale that the customer has yet to pay.
class Invoice : public Sale<InvoiceFields> {
public:
    Invoice();

    bool Load(TextView id);
    bool LoadByRef(TextView refNumber);
    bool Add();

    /// The request that `Add` would send, or "Error".
    SharedText GenAddXML();

    /// Sends a text of add requests and reads the first invoice of the answer.
    bool AddFromAggregate(const Converted<SharedText>& requests);

private:
    bool LoadBy(std::string_view key, TextView value);
    void ParseInvoiceRet(qbxml::Node ret);
};

}  // namespace quillmar
