#pragma once

#include "frame/custom_fields.h"
#include "frame/record.h"

namespace quillmar {

/// The block in which a service, non-inventory or other-charge item has its description and its price.
enum class SalesPurchaseBlock { SalesOrPurchase, SalesAndPurchase };

struct ItemFields : RecordFields {
    Text itemtype;  ///< The item kind code, "0" to "11"; see `qbxml::kItemKinds`.
    Text Name;
    bool isActive = true;
    qbxml::Reference Parent;
    std::int16_t SubLevel = 0;
    Text ModifiedDateTime;
    qbxml::Reference SalesTaxCode;
    Text Description;
    double Price = 0;
    double PricePercent = 0;
    qbxml::Reference Account;
    Text PurchaseDescription;
    double PurchaseCost = 0;
    qbxml::Reference PurchaseExpenseAccount;
    qbxml::Reference PurchaseAssetAccount;  ///< Only held for the caller: never sent and never read.
    qbxml::Reference PreferredVendor;
    qbxml::Reference COGSAccount;
    qbxml::Reference AssetAccount;
    std::int16_t ReorderPoint = 0;
    std::int16_t QuantityOnHand = 0;
    CustomFieldCollection DataExt;
    SalesPurchaseBlock SalesPurchaseKind = SalesPurchaseBlock::SalesOrPurchase;
};

/// An entry of the item list, of any of its twelve kinds.
class Item : public Record<ItemFields> {
public:
    Item();

    /// Adds a service, non-inventory or other-charge item, as `itemtype` says; an empty one means a service.
    bool Add();

    bool Load(TextView id);
    bool LoadByName(TextView name);

    /// Sends the name, the description and the price, as far as the item's kind has them.
    bool Update();

    void Reset();

    /// An item is priced by an amount or by a percentage, so setting the one clears the other.
    void SetPrice(double price);
    void SetPricePercent(double percent);

private:
    /// The fields of a kind's record. Several kinds have the same.
    enum class Shape { SalesOrPurchase, Inventory, Discount, SalesTax, DescriptionOnly, Unread };

    struct ItemKind {
        Shape shape;
        TextView updateRefusal = {};
    };

    static const ItemKind& KindWithCode(std::int32_t code);

    /// The code that `itemtype` spells exactly; fails if it is none.
    std::int32_t KindCode() const;

    void LoadBy(std::string_view key, TextView value);

    void FillMod(qbxml::Element mod, Shape shape) const;
    void FillSalesSide(qbxml::Element block) const;
    void FillPrice(qbxml::Element block, std::string_view amount, std::string_view percent) const;

    void ReadItemRecord(qbxml::Node ret);
    void ReadModifiedRecord(qbxml::Node ret);
    void ReadShape(qbxml::Node ret, Shape shape);
    void ReadPlaceInList(qbxml::Node ret);
    void ReadSalesOrPurchase(qbxml::Node block);
    void ReadSalesAndPurchase(qbxml::Node block);
    void ReadPrice(qbxml::Node block, std::string_view name);
    void ReadPricePercent(qbxml::Node block, std::string_view name);
    void ReadStock(qbxml::Node ret);
};

}  // namespace quillmar
