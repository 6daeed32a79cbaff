/*
 * Stacks two class templates on RecordBinding, so that a concrete binding picks its Interface and
 * Record and inherits the members. Macros tie these to the record's own fields or, in the indexed
 * ones, to fields of an entry in Items. A Record must therefore have the fields that its template
 * names.
 */
#pragma once

#include "com/bindings/binding.h"

namespace quillmar::com {

/// The members that the three sales share with a purchase order.
template <class Interface, class Record>
class ItemTransactionBinding : public RecordBinding<Interface, Record> {
public:
    OPERATION_WITH_TEXT(LoadByRef)
    OPERATION(Update)

    REFERENCE_PROPERTIES(ClassID, ClassName, Class)
    REFERENCE_PROPERTIES(ShipMethodID, ShipMethodName, ShipMethod)
    ADDRESS_PROPERTIES(ShippingAddressLine, Shipping, ShippingAddress)
    DATE_PROPERTY(TransactionDate)
    DATE_PROPERTY(DueDate)
    PROPERTY(String, RefNumber, RefNumber)
    PROPERTY(String, Memo, Memo)
    PROPERTY(Boolean, isToBePrinted, isToBePrinted)

    COUNT_PROPERTY(ItemCount, Items, Recreate)
    REFERENCE_PROPERTIES_AT(ItemId, ItemName, Items, Item)
    REFERENCE_PROPERTIES_AT(ItemClassId, ItemClassName, Items, Class)
    REFERENCE_PROPERTIES_AT(ItemGroupID, ItemGroupName, Items, Group)
    PROPERTY_AT(String, ItemDescription, Items, Description)
    PROPERTY_AT(Double, ItemRate, Items, Rate)
    PROPERTY_AT(String, ItemAmount, Items, Amount)
    PROPERTY_AT(String, ItemServiceDate, Items, ServiceDate)

protected:
    // SaleBinding inherits this, so the first pattern is there for its isPending as well as for
    // isToBePrinted. A derived class that overrides it replaces all these departures unless it
    // calls this one. ItemId and ItemClassId are listed since they end in "Id", where ItemGroupID
    // needs no entry.
    void Respell(Prompt& prompt) const override {
        RespellVersion(prompt);
        prompt.Depart({
            {.members = "is* Is*", .type = "boolean"},
            {.members = "ItemCount", .access = Access::Get, .type = Prompt::kNoType},
            {.members = "ItemId", .name = "ItemID"},
            {.members = "ItemClassId", .name = "ItemClassID"},
        });
    }
};

/// Adds the members of an invoice, a credit memo and a sales receipt.
template <class Interface, class Record>
class SaleBinding : public ItemTransactionBinding<Interface, Record> {
public:
    // These stay out of the base so that a Record used with the base alone needs no customer,
    // billing address or TaxCode on its items. SubTotal and SalesTaxTotal have a Get only, so a
    // caller can read but not assign them.
    REFERENCE_PROPERTIES(CustomerID, CustomerName, Customer)
    REFERENCE_PROPERTIES(CustomerMessageID, CustomerMessageName, CustomerMessage)
    REFERENCE_PROPERTIES(SalesRepID, SalesRepName, SalesRep)
    REFERENCE_PROPERTIES(TaxItemID, TaxItemName, TaxItem)
    ADDRESS_PROPERTIES(BillingAddressLine, Billing, BillingAddress)
    DATE_PROPERTY(ShipDate)
    PROPERTY(Boolean, isPending, isPending)
    GET(Double, SubTotal, record.SubTotal)
    GET(Double, SalesTaxTotal, record.SalesTaxTotal)
    REFERENCE_PROPERTIES_AT(ItemTaxCodeID, ItemTaxCodeName, Items, TaxCode)
};

}  // namespace quillmar::com
