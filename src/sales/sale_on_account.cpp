/*
 * Writes and reads the account, PO number and terms that invoices and credit memos share, after
 * the `SaleFields` part. `BalanceRemaining` is left to each record's parser, since the two read it
 * from different elements.
 */
#include "sales/sale_on_account.h"

namespace quillmar {

void SaleOnAccountFields::FillHeader(qbxml::Element sale, qbxml::IfEmpty ifEmpty) const {
    SaleFields::FillHeader(sale, ifEmpty);
    sale.Set("ARAccountRef", ARAccount, ifEmpty);
    sale.Set("PONumber", PONumber, ifEmpty);
    sale.Set("TermsRef", Terms, ifEmpty);
}

void SaleOnAccountFields::ReadHeader(qbxml::Node ret) {
    SaleFields::ReadHeader(ret);
    ret.Read("ARAccountRef", ARAccount);
    ret.Read("PONumber", PONumber);
    ret.Read("TermsRef", Terms);
}

}  // namespace quillmar
