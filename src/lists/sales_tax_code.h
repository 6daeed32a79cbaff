#pragma once

#include "lists/list_record.h"

namespace quillmar {

struct SalesTaxCodeFields : ListFields {
    Text Desc;
    bool Taxable = false;
};

/// A code that marks sales as taxable or not.
class SalesTaxCode : public ListRecord<SalesTaxCodeFields> {
public:
    SalesTaxCode();

    void Reset();

private:
    void FillAdd(qbxml::Element add) const override;
    void ParseSalesTaxCodeRet(qbxml::Node ret);
};

}  // namespace quillmar
