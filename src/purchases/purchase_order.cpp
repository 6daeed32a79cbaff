#include "purchases/purchase_order.h"

#include "frame/date_text.h"

namespace quillmar {

PurchaseOrder::PurchaseOrder() : Record({"PurchaseOrder", "TxnID"}, &PurchaseOrder::FillFromPurchaseOrderRecord) {}

bool PurchaseOrder::Load(TextView id) { return LoadBy("TxnID", id); }

bool PurchaseOrder::LoadByRef(TextView refNumber) { return LoadBy("RefNumber", refNumber); }

bool PurchaseOrder::Add() {
    return Attempt([&] {
        Require(!Vendor.IsEmpty(), u"You must set a Vendor reference before calling the add method");
        RequireLines(Items);
        const qbxml::Request request = BeginAdd();
        if (!platform::ParseDate(TransactionDate)) TransactionDate = TodayAsText();
        FillHeader(request.Body(), qbxml::IfEmpty::Omit);
        request.Body().SetIfAny("RefNumber", RefNumber);
        FillLineAdds(request.Body(), Kind().name, Items);
        Write(request, Keep::InEntityXMLAsSearchResult);
    });
}

bool PurchaseOrder::Update() {
    return Attempt([&] {
        const qbxml::Request request = BeginMod();
        if (!platform::ParseDate(TransactionDate)) throw TypeMismatch();
        const qbxml::Element mod = request.Body();
        FillHeader(mod, qbxml::IfEmpty::Send);
        mod.Set("IsManuallyClosed", IsManuallyClosed);
        for (std::int16_t i = 0; i < Items.Count(); ++i) FillLineMod(mod.Append("PurchaseOrderLineMod"), i);
        WriteForEditSequence(request);
    });
}

void PurchaseOrder::Reset() {
    ResetFieldsExcept(&PurchaseOrder::IsFullyReceived, UnlessUsed(&PurchaseOrder::Terms),
                      UnlessUsed(&PurchaseOrder::VendorAddress), UnlessUsed(&PurchaseOrder::IsManuallyClosed));
    Items.Recreate(0);
    LineIDs.Recreate(0);
}

bool PurchaseOrder::LoadBy(std::string_view key, TextView value) {
    // The message names another class, and callers compare it as it stands.
    return Attempt(
        [&] { LoadFirst(BeginQueryWithLines(key, value), {.failure = u"Invoice Object failed to load properly."}); });
}

bool PurchaseOrder::KnowsSalesTax() const {
    constexpr std::int16_t kFirstMajorWithSalesTax = 6;
    return Version().major >= kFirstMajorWithSalesTax;
}

void PurchaseOrder::FillHeader(qbxml::Element order, qbxml::IfEmpty ifEmpty) const {
    order.Set("VendorRef", Vendor, ifEmpty);
    order.Set("ClassRef", Class, ifEmpty);
    order.SetIfAny("ShipToEntityRef", ShipToEntity);
    order.SetIfDate("TxnDate", TransactionDate);
    order.Set("VendorAddress", VendorAddress, ifEmpty);
    order.Set("ShipAddress", ShippingAddress, ifEmpty);
    order.Set("TermsRef", Terms, ifEmpty);
    order.SetIfDate("DueDate", DueDate);
    order.SetIfDate("ExpectedDate", ExpectedDate);
    order.Set("ShipMethodRef", ShipMethod, ifEmpty);
    order.Set("Memo", Memo, ifEmpty);
    order.Set("VendorMsg", VendorMessage, ifEmpty);
    order.Set("IsToBePrinted", isToBePrinted);
    if (KnowsSalesTax()) order.Set("IsTaxIncluded", isTaxIncluded);
}

void PurchaseOrder::FillLineMod(qbxml::Element mod, std::int16_t index) const {
    const ItemLine& line = Items.At(index);
    mod.Set("TxnLineID", LineIDs.At(index));
    mod.SetIfAny("ItemRef", line.Item);
    mod.Set("Desc", line.Description);
    mod.Set("Quantity", line.Quantity);
    mod.Set("Rate", line.Rate);
    mod.Set("ClassRef", line.Class);
    mod.Set("Amount", line.Amount);
    mod.SetIfDate("ServiceDate", line.ServiceDate);
    if (KnowsSalesTax()) mod.Set("SalesTaxCodeRef", line.TaxCode);
}

void PurchaseOrder::FillFromPurchaseOrderRecord(qbxml::Node ret) {
    ReadIdentity(ret);
    ret.Read("VendorRef", Vendor);
    ret.Read("ClassRef", Class);
    ret.Read("ShipToEntityRef", ShipToEntity);
    ret.ReadDateText("TxnDate", TransactionDate);
    ret.Read("RefNumber", RefNumber);
    ret.Read("VendorAddress", VendorAddress);
    ret.Read("ShipAddress", ShippingAddress);
    ret.Read("TermsRef", Terms);
    ret.ReadDateText("DueDate", DueDate);
    ret.ReadDateText("ExpectedDate", ExpectedDate);
    ret.Read("ShipMethodRef", ShipMethod);
    ret.Read("IsManuallyClosed", IsManuallyClosed);
    ret.Read("IsFullyReceived", IsFullyReceived);
    ret.Read("Memo", Memo);
    ret.Read("VendorMsg", VendorMessage);
    ret.Read("IsToBePrinted", isToBePrinted);
    ret.Read("IsTaxIncluded", isTaxIncluded);

    const std::vector<qbxml::Node> lines = ItemLinesOf(ret, "PurchaseOrderLineRet", "PurchaseOrderLineGroupRet");
    Items.Replace(lines, ReadItemLine);
    LineIDs.Recreate(Items.Count());
    std::int16_t index = 0;
    for (const qbxml::Node line : lines) line.Read("TxnLineID", LineIDs.At(index++));
}

}  // namespace quillmar
