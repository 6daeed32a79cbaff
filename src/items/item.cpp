/*
 * Adds, loads and updates QuickBooks items of several kinds through one class. `itemtype` holds
 * the kind as a decimal code, and the table in `KindWithCode` turns that code into a shape, which
 * decides what is sent and what is read. A load sets `itemtype` and remembers which sales block
 * the record had; a later update depends on both. Amount and percentage exclude each other, so
 * setting one through its setter puts the other to 0.
 */
#include "items/item.h"

#include <array>
#include <cmath>
#include <limits>

namespace quillmar {
namespace {

FrameError Unsupported(TextView description = u"That item type is not supported by this component.") {
    return FrameError(description, u"Drovane Server");
}

/// Quantities are shown as whole 16-bit numbers, halves going to the even one. One that does not fit is not read.
void ReadQuantity(qbxml::Node ret, std::string_view name, std::int16_t& field) {
    using Limits = std::numeric_limits<std::int16_t>;
    double quantity = 0;
    if (!ret.Read(name, quantity)) return;
    // `remainder` measures from the nearest whole number, ties going to the even one: 2.5 - 0.5 =
    // 2 and 3.5 + 0.5 = 4.
    const double whole = quantity - std::remainder(quantity, 1.0);
    if (whole >= Limits::min() && whole <= Limits::max()) field = static_cast<std::int16_t>(whole);
}

// A kind that `kItemKinds` does not list counts as code 0, a service item.
std::int32_t KindCodeOf(qbxml::Node ret) { return qbxml::NumberOf(qbxml::kItemKinds, qbxml::KindOf(ret)).value_or(0); }

}  // namespace

const Item::ItemKind& Item::KindWithCode(std::int32_t code) {
    constexpr TextView kNoSalesTax = u"The Sales Tax Item Type is not supported by this component.";
    // The code is the index, so the rows must stand in the order of `kItemKinds`. A refusal text
    // bars updates, yet a sales tax item can still be loaded, since its shape is readable.
    static constexpr std::array<ItemKind, qbxml::kItemKinds.size()> kKinds = {{
        /* service */ {Shape::SalesOrPurchase},
        /* non-inventory */ {Shape::SalesOrPurchase},
        /* other charge */ {Shape::SalesOrPurchase},
        /* inventory */ {Shape::Inventory},
        /* assembly */ {Shape::Inventory},
        /* fixed asset */ {Shape::Unread, u"The Fixed Asset Item Type is not supported by this component."},
        /* subtotal */ {Shape::DescriptionOnly},
        /* discount */ {Shape::Discount},
        /* payment */ {Shape::Unread, u"The Payment Item Type is not supported by this component."},
        /* sales tax */ {Shape::SalesTax, kNoSalesTax},
        /* sales tax group */ {Shape::DescriptionOnly, kNoSalesTax},
        /* group */ {Shape::DescriptionOnly},
    }};
    return kKinds.at(static_cast<std::size_t>(code));
}

// The name "Item" serves for queries, while add and modify requests take the name of the
// particular kind from `kItemKinds`.
Item::Item()
    : Record({"Item", "ListID"}, &Item::ReadItemRecord, {.defaultVersion = u"3.0", .appIdSelectsOnlineEdition = true}) {
}

bool Item::Add() {
    return Attempt([&] {
        CheckConnection();
        // An empty `itemtype` is taken as 0, a service item; an update refuses it instead.
        const std::int32_t code = itemtype.empty() ? 0 : KindCode();
        // Only service, non-inventory and other charge items pass.
        if (KindWithCode(code).shape != Shape::SalesOrPurchase) throw Unsupported();
        const std::string kind(qbxml::NameOf(qbxml::kItemKinds, code));

        const qbxml::Request request = BeginRequest(kind + "Add");
        const qbxml::Element add = request.Body();
        add.Set("Name", Name);
        add.Set("IsActive", isActive);
        add.SetIfAny("ParentRef", Parent);
        add.SetIfAny("SalesTaxCodeRef", SalesTaxCode);
        const qbxml::Element block = add.Open("SalesOrPurchase");
        block.SetIfAny("Desc", Description);
        FillPrice(block, "Price", "PricePercent");
        block.SetIfAny("AccountRef", Account);
        Write(request);
    });
}

bool Item::Load(TextView id) {
    return Attempt([&] { LoadBy("ListID", id); });
}

bool Item::LoadByName(TextView name) {
    // Unlike the other classes', its failures do not name their source.
    return Attempt([&] {
        RequireName(name, "Name");
        LoadBy("FullName", name);
    });
}

bool Item::Update() {
    return Attempt([&] {
        // `BeginMod` makes these two checks too. Made here first, they are reported before an
        // unsupported kind.
        CheckConnection();
        UpdatePrecondition();
        const std::int32_t code = KindCode();
        const auto [shape, refusal] = KindWithCode(code);
        if (!refusal.empty()) throw Unsupported(refusal);

        const qbxml::Request request = BeginMod(qbxml::NameOf(qbxml::kItemKinds, code));
        FillMod(request.Body(), shape);
        // `ReadWhole` puts the fields back if reading fails. If a read or a reset came in during
        // the wait, `Write` passes this function over and reads the whole record over the values
        // at creation.
        Write(request, Keep::Nothing, [this](qbxml::Node ret) { ReadWhole(&Item::ReadModifiedRecord, ret); });
    });
}

void Item::Reset() {
    ResetFieldsExcept(&Item::SalesPurchaseKind);
    itemtype = u"0";
}

// Clears the percentage because `FillPrice` prefers it when it is not 0: after 10 percent, a price
// of 5 would otherwise still go out as 10 percent.
void Item::SetPrice(double price) {
    Price = price;
    PricePercent = 0;
}

void Item::SetPricePercent(double percent) {
    PricePercent = percent;
    Price = 0;
}

// Compares text, not numbers: "3" matches, while "03" or an empty text fails.
std::int32_t Item::KindCode() const {
    for (std::int32_t code = 0; code < std::ssize(qbxml::kItemKinds); ++code) {
        if (itemtype == Concat(code)) return code;
    }
    throw Unsupported();
}

// No `failure` text is passed to `LoadFirst`, so a record without a `ListID` is read rather than
// refused.
void Item::LoadBy(std::string_view key, TextView value) {
    ParseQBXMLVersion();  // Here a bad version is reported before a missing port.
    const qbxml::Request query = BeginQuery(key, value);
    AskForCustomFields(query.Body());
    LoadFirst(query, {.keep = Keep::InEntityAndResponseXML});
}

// An update carries the name, the description and, where the shape has one, a price or rate;
// changes to accounts, parent, `isActive` or stock are not sent. The shape `Unread` does not get
// here, since `Update` refuses its kinds first.
void Item::FillMod(qbxml::Element mod, Shape shape) const {
    mod.Set("Name", Name);
    if (shape == Shape::Inventory) {
        FillSalesSide(mod);
    } else if (shape != Shape::SalesOrPurchase) {
        mod.Set("ItemDesc", Description);
        if (shape == Shape::Discount) FillPrice(mod, "DiscountRate", "DiscountRatePercent");
    } else if (SalesPurchaseKind == SalesPurchaseBlock::SalesAndPurchase) {
        FillSalesSide(mod["SalesAndPurchaseMod"]);
    } else {
        mod["SalesOrPurchaseMod"].Set("Desc", Description);
        FillPrice(mod["SalesOrPurchaseMod"], "Price", "PricePercent");
    }
}

void Item::FillSalesSide(qbxml::Element block) const {
    block.Set("SalesDesc", Description);
    block.Set("SalesPrice", Price);
}

/// Of the choice between an amount and a percentage: the one that is not 0, or else the amount 0.
void Item::FillPrice(qbxml::Element block, std::string_view amount, std::string_view percent) const {
    if (PricePercent != 0) {
        block.Set(percent, PricePercent);
    } else {
        block.Set(amount, Price);
    }
}

// For a kind whose shape is `Unread`, `itemtype` is still set, but `ReadShape` returns before the
// identity and nothing else changes.
void Item::ReadItemRecord(qbxml::Node ret) {
    const std::int32_t code = KindCodeOf(ret);
    const Shape shape = KindWithCode(code).shape;
    itemtype = Concat(code);
    ReadShape(ret, shape);
    if (shape == Shape::Inventory) ReadStock(ret);
    // The block is remembered because `FillMod` must send the matching one. A record with neither
    // leaves the earlier choice.
    if (shape == Shape::SalesOrPurchase) {
        if (ret["SalesOrPurchase"]) SalesPurchaseKind = SalesPurchaseBlock::SalesOrPurchase;
        if (ret["SalesAndPurchase"]) SalesPurchaseKind = SalesPurchaseBlock::SalesAndPurchase;
    }
}

/// The answer to an update leaves the kind, the block and the stock as the last load found them.
void Item::ReadModifiedRecord(qbxml::Node ret) { ReadShape(ret, KindWithCode(KindCodeOf(ret)).shape); }

void Item::ReadShape(qbxml::Node ret, Shape shape) {
    if (shape == Shape::Unread) return;
    ReadIdentity(ret);
    ret.ReadDateText("TimeModified", ModifiedDateTime);
    ret.Read("Name", Name);
    ret.Read("IsActive", isActive);

    switch (shape) {
        case Shape::SalesOrPurchase:
            ReadPlaceInList(ret);
            ReadSalesOrPurchase(ret["SalesOrPurchase"]);
            ReadSalesAndPurchase(ret["SalesAndPurchase"]);
            // Read here and not in `ReadSalesAndPurchase`, which also serves inventory items.
            ret["SalesAndPurchase"].Read("ExpenseAccountRef", PurchaseExpenseAccount);
            DataExt.ReadFrom(ret);
            break;
        case Shape::Inventory:
            ReadPlaceInList(ret);
            // An inventory record holds these elements directly, so the record itself serves as
            // the block.
            ReadSalesAndPurchase(ret);
            DataExt.ReadFrom(ret);
            break;
        case Shape::Discount:
            ReadPlaceInList(ret);
            ret.Read("ItemDesc", Description);
            ReadPrice(ret, "DiscountRate");
            ReadPricePercent(ret, "DiscountRatePercent");
            ret.Read("AccountRef", Account);
            break;
        case Shape::SalesTax:
            ret.Read("ItemDesc", Description);
            // The tax rate is kept as the percentage, so a rate that is read puts `Price` to 0.
            ReadPricePercent(ret, "TaxRate");
            ret.Read("TaxVendorRef", PreferredVendor);
            break;
        default:
            ret.Read("ItemDesc", Description);
    }
}

void Item::ReadPlaceInList(qbxml::Node ret) {
    ret.Read("ParentRef", Parent);
    ret.Read("Sublevel", SubLevel);
    ret.Read("SalesTaxCodeRef", SalesTaxCode);
}

void Item::ReadSalesOrPurchase(qbxml::Node block) {
    block.Read("Desc", Description);
    ReadPrice(block, "Price");
    ReadPricePercent(block, "PricePercent");
    block.Read("AccountRef", Account);
}

void Item::ReadSalesAndPurchase(qbxml::Node block) {
    block.Read("SalesDesc", Description);
    ReadPrice(block, "SalesPrice");
    block.Read("IncomeAccountRef", Account);
    block.Read("PurchaseDesc", PurchaseDescription);
    block.Read("PurchaseCost", PurchaseCost);
    block.Read("PrefVendorRef", PreferredVendor);
}

// A price that is present, even 0, clears the percentage; a missing one leaves both as they were.
void Item::ReadPrice(qbxml::Node block, std::string_view name) {
    if (double price = 0; block.Read(name, price)) SetPrice(price);
}

void Item::ReadPricePercent(qbxml::Node block, std::string_view name) {
    if (double percent = 0; block.Read(name, percent)) SetPricePercent(percent);
}

void Item::ReadStock(qbxml::Node ret) {
    ret.Read("COGSAccountRef", COGSAccount);
    ret.Read("AssetAccountRef", AssetAccount);
    // For an assembly, `ReorderPoint` is left as held.
    if (ret.Is("ItemInventoryRet")) ReadQuantity(ret, "ReorderPoint", ReorderPoint);
    ReadQuantity(ret, "QuantityOnHand", QuantityOnHand);
}

}  // namespace quillmar
