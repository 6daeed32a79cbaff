#include "com/bindings/binding.h"
#include "items/item.h"

namespace quillmar::com {
namespace {

class ItemBinding final : public RecordBinding<_Item, Item> {
public:
    OPERATION_WITH_TEXT(LoadByName)
    OPERATION(Update)
    LET(String, RefID, record.RefID = value)
    PROPERTY(Boolean, isActive, isActive)
    REFERENCE_PROPERTIES(AccountId, AccountName, Account)
    REFERENCE_PROPERTIES(PurchaseAssetAccountId, PurchaseAssetAccountName, PurchaseAssetAccount)
    REFERENCE_PROPERTIES(COGSAccountID, COGSAccountName, COGSAccount)
    PROPERTY(String, Description, Description)
    PROPERTY(String, itemtype, itemtype)
    PROPERTY(String, ModifiedDateTime, ModifiedDateTime)
    PROPERTY(String, Name, Name)
    REFERENCE_PROPERTIES(ParentID, ParentName, Parent)
    REFERENCE_PROPERTIES(PreferredVendorID, PreferredVendorName, PreferredVendor)
    LET(Double, Price, record.SetPrice(value))
    GET(Double, Price, record.Price)
    LET(Double, PricePercent, record.SetPricePercent(value))
    GET(Double, PricePercent, record.PricePercent)
    PROPERTY(String, PurchaseDescription, PurchaseDescription)
    PROPERTY(Double, PurchaseCost, PurchaseCost)
    REFERENCE_PROPERTIES(PurchaseExpenseAccountID, PurchaseExpenseAccountName, PurchaseExpenseAccount)
    REFERENCE_PROPERTIES(SalesTaxCodeID, SalesTaxCodeName, SalesTaxCode)
    GET(Integer, SubLevel, record.SubLevel)
    REFERENCE_PROPERTIES(AssetAccountID, AssetAccountName, AssetAccount)
    PROPERTY(Integer, ReorderPoint, ReorderPoint)
    PROPERTY(Integer, QuantityOnHand, QuantityOnHand)
    DATA_EXT_PROPERTY
};

}  // namespace

std::span<const ComClass> ItemClasses() {
    static constexpr std::array kClasses = {
        CREATABLE(Item),
    };
    return kClasses;
}

}  // namespace quillmar::com
