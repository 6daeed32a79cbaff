#include "lists/sales_tax_code.h"

namespace quillmar {

SalesTaxCode::SalesTaxCode()
    : ListRecord({.name = "SalesTaxCode", .loadFailure = u"SalesTaxCode Object failed to load properly."},
                 &SalesTaxCode::ParseSalesTaxCodeRet) {}

void SalesTaxCode::Reset() { ResetFieldsExcept(UnlessUsed(&SalesTaxCode::Taxable)); }

void SalesTaxCode::FillAdd(qbxml::Element add) const {
    add.Set("IsTaxable", Taxable);
    add.SetIfAny("Desc", Desc);
}

void SalesTaxCode::ParseSalesTaxCodeRet(qbxml::Node ret) {
    ReadListFields(ret);
    ret.Read("IsTaxable", Taxable);
    ret.Read("Desc", Desc);
}

}  // namespace quillmar
