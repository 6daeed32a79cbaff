#pragma once

#include "frame/item_line.h"
#include "frame/record.h"

namespace quillmar {

struct PurchaseOrderFields : RecordFields {
    qbxml::Reference Vendor;
    qbxml::Reference Class;
    qbxml::Reference ShipToEntity;
    qbxml::Reference Terms;
    qbxml::Reference ShipMethod;
    qbxml::Address VendorAddress;
    qbxml::Address ShippingAddress;
    Text TransactionDate;
    Text DueDate;
    Text ExpectedDate;
    Text RefNumber;
    Text Memo;
    Text VendorMessage;
    bool isToBePrinted = false;
    bool isTaxIncluded = false;
    bool IsFullyReceived = false;
    bool IsManuallyClosed = false;
    Lines<ItemLine> Items;
    Slots<Text> LineIDs;  ///< Setting the count leaves them alone, so that refilled lines still name the stored ones.
};

/// An order of items from a vendor.
class PurchaseOrder : public Record<PurchaseOrderFields> {
public:
    PurchaseOrder();

    bool Load(TextView id);
    bool LoadByRef(TextView refNumber);
    bool Add();

    /// Sends the header, all but the reference number, and every line.
    bool Update();

    void Reset();

private:
    bool LoadBy(std::string_view key, TextView value);
    bool KnowsSalesTax() const;
    void FillHeader(qbxml::Element order, qbxml::IfEmpty ifEmpty) const;
    void FillLineMod(qbxml::Element mod, std::int16_t index) const;
    void FillFromPurchaseOrderRecord(qbxml::Node ret);
};

}  // namespace quillmar
