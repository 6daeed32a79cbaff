/*
 * Copies the sale fields into a request's header elements and back from a returned record. Both
 * adds and updates go through `FillHeader`, and `ifEmpty` tells them apart, so that an update
 * sends empty values where an add leaves them out.
 */
#include "frame/sale.h"

namespace quillmar {

void SaleFields::FillHeader(qbxml::Element sale, qbxml::IfEmpty ifEmpty) const {
    sale.Set("CustomerRef", Customer, ifEmpty);
    sale.Set("ClassRef", Class, ifEmpty);
    // Dates and the two flags take no `ifEmpty`, so they are treated alike in adds and updates.
    sale.SetIfDate("TxnDate", TransactionDate);
    sale.Set("RefNumber", RefNumber, ifEmpty);
    sale.Set("BillAddress", BillingAddress, ifEmpty);
    sale.Set("ShipAddress", ShippingAddress, ifEmpty);
    sale.Set("IsPending", isPending);
    sale.SetIfDate("DueDate", DueDate);
    sale.Set("SalesRepRef", SalesRep, ifEmpty);
    sale.SetIfDate("ShipDate", ShipDate);
    sale.Set("ShipMethodRef", ShipMethod, ifEmpty);
    sale.Set("ItemSalesTaxRef", TaxItem, ifEmpty);
    sale.Set("Memo", Memo, ifEmpty);
    sale.Set("CustomerMsgRef", CustomerMessage, ifEmpty);
    sale.Set("IsToBePrinted", isToBePrinted);
}

void SaleFields::ReadHeader(qbxml::Node ret) {
    ret.Read("CustomerRef", Customer);
    ret.Read("ClassRef", Class);
    ret.ReadDateText("TxnDate", TransactionDate);
    ret.Read("RefNumber", RefNumber);
    ret.Read("BillAddress", BillingAddress);
    ret.Read("ShipAddress", ShippingAddress);
    ret.Read("IsPending", isPending);
    ret.ReadDateText("DueDate", DueDate);
    ret.Read("SalesRepRef", SalesRep);
    ret.ReadDateText("ShipDate", ShipDate);
    ret.Read("ShipMethodRef", ShipMethod);
    // This and `SalesTaxTotal` only come from QuickBooks; `FillHeader` does not send them back.
    ret.Read("Subtotal", SubTotal);
    ret.Read("ItemSalesTaxRef", TaxItem);
    ret.Read("SalesTaxTotal", SalesTaxTotal);
    ret.Read("Memo", Memo);
    ret.Read("CustomerMsgRef", CustomerMessage);
    ret.Read("IsToBePrinted", isToBePrinted);
}

}  // namespace quillmar
