/*
 * Checks how an Item reads, updates and adds records of its various kinds through the fake
 * exchange. A test loads a record written as an outline, edits fields, runs Update or Add against
 * a queued answer, and compares the outline of the request and a one-line digest of the fields
 * with what it expects. The code in itemtype decides the element names; a load sets it, and a
 * caller may overwrite it. Much depends on what went before: an update needs an earlier load, and
 * the price element and the block around it follow from what was last read or set.
 */
#include <array>
#include <sstream>

#include "items/item.h"
#include "support/exchange.h"

namespace quillmar::test {
namespace {

using testing::HasSubstr;

/// The fields that are neither empty nor 0, on one line.
std::string FieldsOf(const Item& item) {
    // A value of 0 and one that was not read look the same in this line, so the tests of prices
    // and quantities compare the fields themselves.
    std::ostringstream line;
    const auto text = [&](std::string_view name, TextView value) {
        if (!value.empty()) line << ' ' << name << '=' << Utf8(value);
    };
    const auto number = [&](std::string_view name, double value) {
        if (value != 0) line << ' ' << name << '=' << value;
    };
    const auto reference = [&](std::string_view name, const qbxml::Reference& value) {
        if (!value.IsEmpty()) text(name, Concat(value.ListID, "/", value.FullName));
    };
    line << "kind=" << Utf8(item.itemtype);
    text("id", item.RefID);
    text("edit", item.EditSequence);
    text("name", item.Name);
    // Turned round, so that an active item, the usual case, adds nothing to the line.
    number("inactive", item.isActive ? 0 : 1);
    text("modified", item.ModifiedDateTime);
    reference("parent", item.Parent);
    number("level", item.SubLevel);
    reference("taxCode", item.SalesTaxCode);
    text("description", item.Description);
    number("price", item.Price);
    number("percent", item.PricePercent);
    reference("account", item.Account);
    text("purchase", item.PurchaseDescription);
    number("cost", item.PurchaseCost);
    reference("expense", item.PurchaseExpenseAccount);
    reference("purchaseAsset", item.PurchaseAssetAccount);
    reference("vendor", item.PreferredVendor);
    reference("cogs", item.COGSAccount);
    reference("asset", item.AssetAccount);
    number("reorder", item.ReorderPoint);
    number("onHand", item.QuantityOnHand);
    // The records spell the name "Color", so this also shows that the lookup ignores case.
    text("color", item.DataExt.Find(u"COLOR"));
    return line.str();
}

class ItemTest : public Exchange {
protected:
    // Reads the record out of a search answer, so no request is sent and Fake().sent stays empty.
    void Load(const std::string& kind, const std::string& content) {
        LoadFromSearch(item, "ItemQueryRs", kind + "Ret{" + content + "}");
    }

    /// Runs an update whose answer holds a record of that content, and gives the outline of its request.
    std::string Update(const std::string& kind, const std::string& answer = "") {
        // An empty content still gives a record without fields, which is enough for the update to
        // succeed.
        WillAnswer(kind + "ModRs", kind + "Ret{" + answer + "}");
        EXPECT_TRUE(item.Update()) << Utf8(item.LastError);
        return Outline(item.RequestXML);
    }

    Item item;
};

struct KindCase {
    // What itemtype holds once the record is loaded.
    int code;
    // The stem of the element names, to which the tests add Ret, ModRq, Mod and ModRs.
    std::string kind;
    std::string record;   ///< What the record has beyond that of every kind.
    std::string fields;   ///< What is read of that.
    std::string changes;  ///< What an update sends after the name.
};

// GoogleTest finds this by the type of its argument and builds the test names from it, so it must
// print only characters that a test name allows, and something different for each case.
void PrintTo(const KindCase& item, std::ostream* out) { *out << item.kind; }

std::vector<KindCase> UpdatableKinds() {
    // The fragments come in pairs of what is sent in and what is read from it: place with placed,
    // bothSides with bought, stock with stocked. A change to one needs the same change to its
    // partner.
    const std::string place = "ParentRef{ListID=P FullName=Parts} Sublevel=1 SalesTaxCodeRef{ListID=T FullName=Tax} ";
    // The description at the end does not come from place but from the Desc, SalesDesc or ItemDesc
    // of each row. It stands here because FieldsOf prints it next.
    const std::string placed = "parent=P/Parts level=1 taxCode=T/Tax description=Sold ";
    const std::string account = " AccountRef{ListID=A FullName=Fees}";
    const std::string bothSides =
        "SalesDesc=Sold SalesPrice=12.5 IncomeAccountRef{ListID=I FullName=Sales} PurchaseDesc=Bought "
        "PurchaseCost=7.25 PrefVendorRef{ListID=V FullName=Acme} ";
    // The vendor is left out although bothSides has one, because FieldsOf prints the expense
    // account before it and only one of the rows has that account.
    const std::string bought = placed + "price=12.5 account=I/Sales purchase=Bought cost=7.25 ";
    const std::string stock =
        place + bothSides + "COGSAccountRef{ListID=C FullName=Cost} AssetAccountRef{ListID=S FullName=Stock} ";
    const std::string stocked = bought + "vendor=V/Acme cogs=C/Cost asset=S/Stock ";
    const std::string salesSide = "SalesDesc=Sold SalesPrice=12.5";
    // The codes 5, 8, 9 and 10 are absent because those kinds refuse an update. The test gives
    // each record a custom Color, but the rows for 6, 7 and 11 do not expect it to be read.
    // BuildPoint of an assembly does not count as a reorder point either.
    return {
        {0, "ItemService", place + "SalesOrPurchase{Desc=Sold Price=12.5" + account + "}",
         placed + "price=12.5 account=A/Fees color=Red", "SalesOrPurchaseMod{Desc=Sold Price=12.5}"},
        {1, "ItemNonInventory", place + "SalesAndPurchase{" + bothSides + "ExpenseAccountRef{ListID=E FullName=Costs}}",
         bought + "expense=E/Costs vendor=V/Acme color=Red", "SalesAndPurchaseMod{" + salesSide + "}"},
        {2, "ItemOtherCharge", place + "SalesOrPurchase{Desc=Sold PricePercent=3.5" + account + "}",
         placed + "percent=3.5 account=A/Fees color=Red", "SalesOrPurchaseMod{Desc=Sold PricePercent=3.5}"},
        {3, "ItemInventory", stock + "ReorderPoint=4 QuantityOnHand=9", stocked + "reorder=4 onHand=9 color=Red",
         salesSide},
        {4, "ItemInventoryAssembly", stock + "BuildPoint=4 QuantityOnHand=9", stocked + "onHand=9 color=Red",
         salesSide},
        {6, "ItemSubtotal", "ItemDesc=Sum", "description=Sum", "ItemDesc=Sum"},
        {7, "ItemDiscount", place + "ItemDesc=Sold DiscountRatePercent=10" + account,
         placed + "percent=10 account=A/Fees", "ItemDesc=Sold DiscountRatePercent=10"},
        {11, "ItemGroup", "ItemDesc=Kit", "description=Kit", "ItemDesc=Kit"},
    };
}

class UpdatableKindTest : public ItemTest, public testing::WithParamInterface<KindCase> {};

TEST_P(UpdatableKindTest, IsReadWholeAndSendsOnlyItsNameDescriptionAndPrice) {
    const auto& [code, kind, record, fields, changes] = GetParam();
    // The time appears as 15:04:05, so the offset of five hours is dropped and not applied.
    Load(kind, "ListID=80-1 TimeModified=2021-03-04T15:04:05-05:00 EditSequence=7 Name=Bolt IsActive=false " + record +
                   " DataExtRet{DataExtName=Color DataExtValue=Red}");
    const std::string start = "kind=" + std::to_string(code) + " id=80-1 ";
    const std::string rest = " inactive=1 modified=3/4/2021 15:04:05 " + fields;
    EXPECT_EQ(FieldsOf(item), start + "edit=7 name=Bolt" + rest);

    item.Name = u"nut";
    // The request carries the edit sequence 7 from the load and the caller's "nut". The answer
    // then brings 8 and "Nut", which replace both. Accounts, vendor and costs are not sent, and
    // they stay in the item although the answer lacks them.
    EXPECT_EQ(Update(kind, "EditSequence=8 Name=Nut"),
              kind + "ModRq{" + kind + "Mod{ListID=80-1 EditSequence=7 Name=nut " + changes + "}}");
    EXPECT_EQ(FieldsOf(item), start + "edit=8 name=Nut" + rest);
}

INSTANTIATE_TEST_SUITE_P(Item, UpdatableKindTest, testing::ValuesIn(UpdatableKinds()),
                         testing::PrintToStringParamName());

// All four get the same content, so the expected fields show what each kind reads of it. The first
// two give nothing but their code, not even the identifier, and the group shows neither the rate
// nor the vendor, although the sales tax loaded just before it had both.
TEST_F(ItemTest, FourKindsLoadButCannotBeUpdated) {
    const auto cases = std::to_array<std::array<std::string, 3>>({
        {"ItemFixedAsset", "kind=5", "Fixed Asset"},
        {"ItemPayment", "kind=8", "Payment"},
        {"ItemSalesTax", "kind=9 id=ItemSalesTax description=State percent=6.25 vendor=V/Treasury", "Sales Tax"},
        {"ItemSalesTaxGroup", "kind=10 id=ItemSalesTaxGroup description=State", "Sales Tax"},
    });
    for (const auto& [kind, fields, word] : cases) {
        Load(kind, "ListID=" + kind + " ItemDesc=State TaxRate=6.25 TaxVendorRef{ListID=V FullName=Treasury}");
        EXPECT_EQ(FieldsOf(item), fields);
        EXPECT_FALSE(item.Update());
        EXPECT_EQ(Utf8(item.LastError), "The " + word + " Item Type is not supported by this component.");
    }
    // The code has to match as text, so " 0" and "00" are not taken for 0. An empty code fails
    // here too, whereas Add treats it as a service.
    for (const TextView noCode : {u"", u"12", u" 0", u"00"}) {
        item.itemtype = noCode;
        EXPECT_FALSE(item.Update());
        EXPECT_EQ(Utf8(item.LastError), "That item type is not supported by this component.");
    }
    EXPECT_TRUE(Fake().sent.empty());
}

TEST_F(ItemTest, LoadsByIdentifierOrNameWithItsCustomFields) {
    WillAnswer("ItemQueryRs", "ItemGroupRet{ListID=80-1}");
    ASSERT_TRUE(item.Load(u"80-1")) << Utf8(item.LastError);
    // The OwnerID of 0 is what asks for the custom fields along with the record.
    EXPECT_EQ(Outline(item.RequestXML), "ItemQueryRq{ListID=80-1 OwnerID=0}");
    // No version was set by the test, so this is the item's own starting value, unlike the 1.1 of
    // bare connection settings.
    EXPECT_THAT(Utf8(item.RequestXML), HasSubstr("<?qbxml version=\"3.0\"?>"));

    WillRefuse("ItemQueryRs", "No such item");
    EXPECT_FALSE(item.LoadByName(u"Parts:Bolt"));
    EXPECT_EQ(Outline(item.RequestXML), "ItemQueryRq{FullName=Parts:Bolt OwnerID=0}");
    EXPECT_EQ(Utf8(item.LastError), "No such item");
    EXPECT_THAT(Utf8(item.QBEntityXML), HasSubstr("No such item"));
    // A load of an item fills ResponseXML even without a HOST, which a PaymentMethod on the local
    // road does not do.
    EXPECT_THAT(Utf8(item.ResponseXML), HasSubstr("No such item"));

    // The answer reports success but holds no record, and that counts as a failure as well.
    WillAnswer("ItemQueryRs");
    EXPECT_FALSE(item.Load(u"80-2"));
    EXPECT_FALSE(item.LoadByName(u""));
    EXPECT_EQ(Utf8(item.LastError), "LoadByName requires the Name parameter.");
    // The three failed loads have left the record of the first one in place.
    EXPECT_EQ(FieldsOf(item), "kind=11 id=80-1");
}

// The string is wrong twice, with a HOST but no port and a version that is no number, so the error
// tells which check comes first. For the same two mistakes a PaymentMethod reports the port when
// it loads.
TEST_F(ItemTest, ALoadChecksTheVersionFirstAndAWriteThePort) {
    item.SetConnectionString(u"HOST=relay QBXMLVERSION=new");
    EXPECT_FALSE(item.Load(u"80-1"));
    EXPECT_EQ(Utf8(item.LastError), "Type mismatch");
    // No record is loaded, so for Update this also shows that the port is checked before the need
    // for an earlier load.
    for (const auto write : {&Item::Add, &Item::Update}) {
        EXPECT_FALSE((item.*write)());
        EXPECT_THAT(Utf8(item.LastError), HasSubstr("remote port"));
    }
}

TEST_F(ItemTest, AnApplicationIdentifierSelectsTheOnlineEdition) {
    item.SetConnectionString(u"QBOEAPPID=42");
    EXPECT_TRUE(item.IsOnlineEdition());
}

// The three records go into one item in turn. The percentage and colour of the first and the
// description of the second must be gone at the end, and the update must use the SalesOrPurchase
// block of the third and not the other block, which the second had.
TEST_F(ItemTest, AnotherItemInheritsNeitherThePriceNorTheBlockOfTheLast) {
    item.SetSearchResultXML(AnswerOf(Response(
        "ItemQueryRs",
        "ItemOtherChargeRet{ListID=1 SalesOrPurchase{PricePercent=3} DataExtRet{DataExtName=Color DataExtValue=Red}} "
        "ItemServiceRet{ListID=2 SalesAndPurchase{SalesDesc=Sold}} "
        "ItemServiceRet{ListID=3 SalesOrPurchase{Price=25}}")));
    for (const std::int32_t index : {0, 1, 2}) ASSERT_TRUE(item.LoadFromSearchResultXML(index));

    EXPECT_EQ(FieldsOf(item), "kind=0 id=3 price=25");
    EXPECT_THAT(Update("ItemService"), HasSubstr("SalesOrPurchaseMod{Desc= Price=25}"));
}

TEST_F(ItemTest, QuantitiesAreRoundedToEvenAndNotReadIfTheyDoNotFit) {
    // Halves go to the even neighbour, and the result has to fit a signed 16-bit number. So
    // -32768.5 becomes -32768 and is taken, while 32767.5 would become 32768 and is not.
    const auto cases = std::to_array<std::pair<std::string, int>>(
        {{"12.5", 12}, {"13.5", 14}, {"-32768.5", -32768}, {"32767.4", 32767}, {"32767.5", 1}, {"-40000", 1}});
    for (const auto& [quantity, whole] : cases) {
        // A marker that is still there after the load if the quantity was not taken.
        item.QuantityOnHand = 1;
        Load("ItemInventory", "ListID=1 QuantityOnHand=" + quantity);
        EXPECT_EQ(item.QuantityOnHand, whole) << quantity;
    }
}

// The element sent depends on which of the two was read or set last and not on which is different
// from 0. That is why SetPrice(0) sends DiscountRate=0 and does not fall back to the percentage of
// -10.
TEST_F(ItemTest, AChoiceOfPriceCarriesTheOneSetLastBeItNegative) {
    Load("ItemDiscount", "ListID=1 DiscountRate=5");
    EXPECT_THAT(Update("ItemDiscount"), HasSubstr("ItemDesc= DiscountRate=5}"));
    item.SetPricePercent(-10);
    EXPECT_THAT(Update("ItemDiscount"), HasSubstr("ItemDesc= DiscountRatePercent=-10}"));
    item.SetPrice(-5);
    EXPECT_THAT(Update("ItemDiscount"), HasSubstr("ItemDesc= DiscountRate=-5}"));
    item.SetPrice(0);
    EXPECT_THAT(Update("ItemDiscount"), HasSubstr("ItemDesc= DiscountRate=0}"));
}

TEST_F(ItemTest, ReadingAPriceClearsThePercentageAndTheOtherWayRound) {
    const auto cases = std::to_array<std::array<std::string, 3>>({
        {"ItemService", "SalesOrPurchase{Price=5}", "SalesOrPurchase{PricePercent=3}"},
        {"ItemService", "SalesAndPurchase{SalesPrice=5}", "SalesOrPurchase{PricePercent=3}"},
        {"ItemDiscount", "DiscountRate=5", "DiscountRatePercent=3"},
    });
    for (const auto& [kind, amount, percentage] : cases) {
        // Gives the first load a percentage to clear. The second load then has the amount from the
        // first one to clear.
        item.SetPricePercent(3);
        Load(kind, "ListID=1 " + amount);
        EXPECT_EQ(std::tie(item.Price, item.PricePercent), std::tuple(5, 0)) << amount;
        Load(kind, "ListID=1 " + percentage);
        EXPECT_EQ(std::tie(item.Price, item.PricePercent), std::tuple(0, 3)) << percentage;
    }
}

// The answer to the update brings record 2 with a description. Record 1 is then a different record
// when it is loaded again, so "Second" must go; it could stay if the item still took itself for
// record 1.
TEST_F(ItemTest, AnUpdateNotesWhichRecordItRead) {
    Load("ItemService", "ListID=1 EditSequence=7");
    item.RefID = u"2";
    Update("ItemService", "ListID=2 EditSequence=8 SalesOrPurchase{Desc=Second}");

    Load("ItemService", "ListID=1 EditSequence=7");

    EXPECT_EQ(item.Description, u"");
}

TEST_F(ItemTest, TheAnswerToAnUpdateBringsThePriceButNotTheStock) {
    Load("ItemInventory", "ListID=1 QuantityOnHand=9");
    // Finer than what is sent: the request says -5, and so does the answer.
    item.SetPrice(-5.000001);

    EXPECT_THAT(Update("ItemInventory", "SalesPrice=-5 COGSAccountRef{ListID=C} ReorderPoint=2 QuantityOnHand=3"),
                HasSubstr("SalesPrice=-5}"));

    // Compared directly because FieldsOf prints six significant digits and would show -5.000001 as
    // -5 too. The exact value proves that the price was read back from the answer.
    EXPECT_EQ(item.Price, -5);
    // The answer also held a COGS account, a reorder point and a quantity of 3. None of them is
    // taken, and the stock stays at the 9 that was loaded.
    EXPECT_EQ(FieldsOf(item), "kind=3 id=1 price=-5 onHand=9");
    // Unlike a load, an update does not put its answer into these two.
    EXPECT_EQ(Utf8(item.ResponseXML), "");
    EXPECT_EQ(Utf8(item.QBEntityXML), "");
}

TEST_F(ItemTest, AFailedUpdateKeepsTheCallersEdits) {
    Load("ItemService", "ListID=1 EditSequence=7");
    item.SetPrice(30);

    WillRefuse("ItemServiceModRs", "Out of date");
    EXPECT_FALSE(item.Update());
    EXPECT_EQ(Utf8(item.LastError), "Out of date");
    // The status is good, but the record is a group while a service was sent, so the answer is
    // refused before its identifier or edit sequence can reach the item.
    WillAnswer("ItemGroupModRs", "ItemGroupRet{ListID=2 EditSequence=8}");
    EXPECT_FALSE(item.Update());
    EXPECT_THAT(Utf8(item.LastError), HasSubstr("another kind"));

    EXPECT_EQ(FieldsOf(item), "kind=0 id=1 edit=7 price=30");
}

// The purchase cost is set but does not appear in the request, since each of the three kinds is
// added with a SalesOrPurchase block. A reference sends only the half that is filled: the tax code
// its name, the account its identifier.
TEST_F(ItemTest, AddsThreeKindsWithoutCountingAsLoaded) {
    item.Name = u"Bolt";
    item.isActive = false;
    item.Parent = {u"P", u"Parts"};
    item.SalesTaxCode = {u"", u"Tax"};
    item.Description = u"Sold";
    item.SetPrice(12.5);
    item.Account = {u"A", u""};
    item.PurchaseCost = 7;

    const auto kinds = std::to_array<std::pair<TextView, std::string>>(
        {{u"", "ItemService"}, {u"0", "ItemService"}, {u"1", "ItemNonInventory"}, {u"2", "ItemOtherCharge"}});
    for (const auto& [code, kind] : kinds) {
        item.itemtype = code;
        WillAnswer(kind + "AddRs", kind + "Ret{ListID=" + kind + "}");
        ASSERT_TRUE(item.Add()) << Utf8(item.LastError);
        EXPECT_EQ(Outline(item.RequestXML),
                  kind + "AddRq{" + kind +
                      "Add{Name=Bolt IsActive=false ParentRef{ListID=P FullName=Parts} SalesTaxCodeRef{FullName=Tax} "
                      "SalesOrPurchase{Desc=Sold Price=12.5 AccountRef{ListID=A}}}}");
        EXPECT_EQ(Utf8(item.RefID), kind);
    }
    // The item now has an identifier from the last Add and a code that can be updated, yet the
    // update is refused because only a load counts.
    EXPECT_FALSE(item.Update());
    EXPECT_EQ(Utf8(item.LastError), "You must first load the object before calling the update method");

    // An inventory item can be loaded and updated, but not added.
    item.itemtype = u"3";
    EXPECT_FALSE(item.Add());
    EXPECT_EQ(Utf8(item.LastError), "That item type is not supported by this component.");
}

// Reset empties the fields and returns the code to 0, but the item still counts as loaded and
// remembers that its block was SalesAndPurchase. The update therefore goes through and sends that
// block with an empty description and a price of 0, now under the name of a service.
TEST_F(ItemTest, ResetLeavesAnActiveServiceThatStillCountsAsLoadedWithItsBlock) {
    Load("ItemNonInventory",
         "ListID=1 EditSequence=7 IsActive=false SalesAndPurchase{SalesPrice=5} "
         "DataExtRet{DataExtName=Color DataExtValue=Red}");

    item.Reset();

    EXPECT_EQ(FieldsOf(item), "kind=0");
    EXPECT_THAT(Update("ItemService"), HasSubstr("SalesAndPurchaseMod{SalesDesc= SalesPrice=0}"));
}

}  // namespace
}  // namespace quillmar::test
