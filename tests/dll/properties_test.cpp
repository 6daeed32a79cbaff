// Every property is tied to a field of its own, and every accessor reports its failure in the box that users know.

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "dll/box_catcher.h"
#include "dll/search_result.h"
#include "dll/type_library.h"

namespace quillmar::test {
namespace {

using Values = std::map<std::string, std::string>;

const std::vector<Member>& MembersOf(const std::string& className) {
    return TypeLibrary::Registered().InterfaceOf(className).members;
}

bool IsLet(const Member& member) { return member.kind == INVOKE_PROPERTYPUT; }
// `Fill` and the test of each Let leave counts to `SetCounts`: `NewValue` would turn a count into
// 101 or more and so change the number of lines under test.
bool IsCountLet(const Member& member) { return IsLet(member) && member.name.ends_with("Count"); }
// Serves Gets and Lets alike. If it holds, the call takes a line index, which for a Let goes
// before the new value.
bool IsOfALine(const Member& member) { return member.ArgumentCount() == 1 && member.parameters[0].type == VT_I2; }

/// What every Get returns. One of a line is asked about line 1, which no count makes for `ItemLineID` and `ResultId`.
Values ReadAll(const Object& object, const std::vector<Member>& members) {
    Values values;
    for (const Member& member : members) {
        if (member.kind != INVOKE_PROPERTYGET || member.name == "ItemLineID" || member.name == "ResultId") continue;
        values[member.name] = member.ArgumentCount() == 0 ? object.Get(member.name) : object.Get(member.name, 1);
    }
    return values;
}

/// A text that the Let takes and the Get gives back, and that no other property holds.
std::string NewValue(const Member& let, const std::string& old, int serial) {
    // A flag has just two values, so it flips; `Fill` passes an empty old value and thereby sets
    // True. Elsewhere the serial number makes the text unique: serial 7 gives "11/23/2007" for a
    // date, "107" for an integer and "107.25" for the rest, text included.
    if (let.Held().type == VT_BOOL) return old == "True" ? "False" : "True";
    if (let.name.ends_with("Date")) return "11/23/" + std::to_string(2000 + serial);
    if (let.name == "QBConnectionString") return "UNKNOWN=key";
    return std::to_string(100 + serial) + (let.Held().type == VT_I2 || let.Held().type == VT_I4 ? "" : ".25");
}

/// What a Let does besides storing its value, or in place of that.
void ApplyOddities(const std::string& property, Values& expected) {
    // Maps a property to the one that its Let affects and to what that one reads afterwards. After
    // a Let of `Item.Price`, `PricePercent` reads "0". The two address lines name themselves: they
    // read back empty whatever was stored.
    static const std::map<std::string, Values::value_type> kOddities = {
        {"Customer.BillAddressLine4", {"BillAddressLine4", ""}},
        {"Customer.ShipAddressLine4", {"ShipAddressLine4", ""}},
        {"Item.Price", {"PricePercent", "0"}},
        {"Item.PricePercent", {"Price", "0"}},
        {"PurchaseOrder.ShipMethodID", {"ShipMethodName", ""}},
        {"PurchaseOrder.ShipMethodName", {"ShipMethodID", ""}},
        {"PurchaseOrder.ItemId", {"ItemName", ""}},
        {"PurchaseOrder.ItemName", {"ItemId", ""}},
    };
    if (!kOddities.contains(property)) return;
    const auto& [name, value] = kOddities.at(property);
    expected[name] = value;
}

class EveryClass : public testing::TestWithParam<const char*> {
protected:
    // Members are initialised in the order of their declaration, so the name has to stand before
    // the two that are built from it.
    const std::string className_ = GetParam();
    const std::vector<Member>& members_ = MembersOf(className_);
    const Object object_{className_};
    BoxCatcher boxes_;

    void SetCounts(int count) const {
        for (const Member& member : members_) {
            if (IsCountLet(member)) object_.Let(member.name, count);
        }
    }

    /// Gives the property a new value, and returns that.
    std::string Change(const Member& let, const std::string& old) {
        // The number rises before its use, so the first value in a test is made from serial 1.
        // googletest builds a new fixture for each test, which starts the count afresh.
        const std::string value = NewValue(let, old, ++serial_);
        IsOfALine(let) ? object_.Let(let.name, 1, value) : object_.Let(let.name, value);
        return value;
    }

    /// Makes two lines of each kind, and fills line 1 and all else.
    Values Fill() {
        // The payment is loaded before its counts and fields are set, because its lines need the
        // room that loading makes.
        if (className_ == "ReceivePayment") LoadPaymentWithTwoLines();
        SetCounts(2);
        for (const Member& let : members_) {
            if (IsLet(let) && !IsCountLet(let)) Change(let, "");
        }
        return ReadAll(object_, members_);
    }

private:
    /// Only a record that is read makes room for the details of a payment's lines.
    void LoadPaymentWithTwoLines() const {
        // The record holds this element twice, to match the count of 2 that `Fill` sets next.
        const std::string line = "<AppliedToTxnRet><TxnID>2</TxnID></AppliedToTxnRet>";
        object_.Let("SearchResultXML", SearchResult("ReceivePayment", "<TxnID>1</TxnID>" + line + line));
        // `ASSERT_TRUE` needs a function that returns void, and leaves just that one: after a
        // failure here `Fill` still goes on.
        ASSERT_TRUE(object_.Call("LoadFromSearchResultXML", 0)) << object_.Get("LastError");
    }

    int serial_ = 0;
};

INSTANTIATE_TEST_SUITE_P(, EveryClass,
                         testing::Values("Account", "Check", "Class", "CreditMemo", "Customer", "CustomerType",
                                         "DateDrivenTerm", "DeletedItem", "DeletedTrans", "Employee", "Invoice", "Item",
                                         "JournalEntry", "PaymentMethod", "PurchaseOrder", "QBHost", "Query",
                                         "ReceivePayment", "SalesReceipt", "SalesTaxCode", "Term", "TimeTracking",
                                         "Vendor"),
                         [](const auto& test) { return std::string(test.param); });

TEST_P(EveryClass, EachLetChangesItsOwnPropertyAndNoOther) {
    // The expectations are carried from one Let to the next, and all readable properties are
    // compared after each. A side effect therefore shows up at the Let that caused it.
    Values expected = Fill();
    for (const Member& let : members_) {
        if (!IsLet(let) || IsCountLet(let)) continue;
        // False for a Let without a Get and for those that `ReadAll` passes over. Their own value
        // is not checked, but the other properties still must not change.
        const bool hasGet = expected.contains(let.name);
        const std::string value = Change(let, hasGet ? expected[let.name] : "");
        if (hasGet) expected[let.name] = value;
        // Comes after the new value is stored, because an oddity may replace it:
        // `BillAddressLine4` is first expected to hold its new text, then to be empty.
        ApplyOddities(className_ + '.' + let.name, expected);

        Values actual = ReadAll(object_, members_);
        if (className_ == "Customer")
            actual["LastError"] = expected["LastError"];  // It reads its search result at once.
        for (const auto& [name, held] : actual) ASSERT_EQ(held, expected[name]) << name << " after Let " << let.name;
    }
}

/// The prompt of an accessor that ordinary input can make fail. Many name another class, or respell their member.
std::string PromptOf(const std::string& className, const Member& member) {
    const bool isTransaction =
        std::set<std::string>{"Check", "JournalEntry", "PurchaseOrder", "ReceivePayment", "SalesReceipt"}.contains(
            className);
    // Later lines override earlier ones, so their order matters. For the `QBConnectionString` of
    // `ReceivePayment` the word goes from "ReceivePayment" to "Invoice" to "recPay" and ends as
    // "Customer".
    std::string word = className;
    if (isTransaction) word = "Invoice";
    if (className == "ReceivePayment") word = IsCountLet(member) ? "ReceivePayment" : "recPay";
    if (className == "Check" && IsCountLet(member)) word = "Vendor";
    if (className == "JournalEntry" && IsCountLet(member)) word = "Customer";
    if (isTransaction && member.name == "QBConnectionString") word = "Customer";
    if (member.name == "ResultId") word = "qry";

    std::string name = member.name;
    if (className != "Check" && name == "ItemId") name = "ItemID";
    if (className != "Check" && name == "ItemClassId") name = "ItemClassID";
    if (name == "DebitAccountName" || name == "CreditAccountName") name = "mvar" + name;

    const std::string& type = member.Held().typeName;
    // The Get of `DebitAmount` in `JournalEntry` yields "Error in Invoice:Public Property Get
    // DebitAmount As Double". A Let puts the type in brackets behind `vData` instead.
    const std::string declaration =
        IsLet(member) ? "Let " + name + "(vData As " + type + ")" : "Get " + name + " As " + type;
    return "Error in " + word + ":Public Property " + declaration;
}

/// The boxes since the last call, each as "title: prompt".
std::string Shown(BoxCatcher& boxes) {
    // Taking the boxes empties the catcher's record for the next check. No box gives an empty
    // text, and two boxes run together, so a comparison with one expected box also proves that
    // there was no second.
    std::string shown;
    for (const BoxCatcher::Box& box : boxes.Take()) shown += box.title + ": " + box.prompt;
    return shown;
}

TEST_P(EveryClass, IndexOutsideTheLinesShowsTheBoxAndLosesNothing) {
    const Values before = Fill();
    int index = -1;
    for (const Member& member : members_) {
        if (member.kind == INVOKE_FUNC || !IsOfALine(member)) continue;
        // Alternates between an index past the two lines and one before them: the first accessor
        // gets 3, the second -1, the third 3 again.
        index = index == 3 ? -1 : 3;
        if (IsLet(member)) {
            object_.Let(member.name, index, "1");
        } else {
            // A refused Get does not fail as a call. It returns the empty value of its type, which
            // reads as "" for a text and "0" for a number.
            EXPECT_EQ(object_.Get(member.name, index), member.result.type == VT_BSTR ? "" : "0") << member.name;
        }
        // This Let shows the error's description under the title "Quillmar", where the others show
        // the title "Error" and the accessor's prompt.
        const bool showsDescription = IsLet(member) && member.name == "AppliedToTxnID";
        EXPECT_EQ(Shown(boxes_),
                  showsDescription ? "Quillmar: Subscript out of range" : "Error: " + PromptOf(className_, member));
    }
    EXPECT_EQ(ReadAll(object_, members_), before);
}

TEST_P(EveryClass, NegativeCountAndMalformedConnectionStringShowTheBoxAndAreKept) {
    Values expected = Fill();
    for (const Member& let : members_) {
        const bool isConnection = IsLet(let) && let.name == "QBConnectionString";
        if (!IsCountLet(let) && !isConnection) continue;
        // Both values bring up the box and are stored all the same. Writing to `expected` adds a
        // missing name, so a count without a Get would make the final comparison fail.
        expected[let.name] = isConnection ? "HOST=relay  PORT=1" : "-1";
        object_.Let(let.name, expected[let.name]);
        EXPECT_EQ(Shown(boxes_), "Error: " + PromptOf(className_, let));
    }
    // The `HOST` part takes effect although the string brings up the box. Everything else must
    // still read as `Fill` left it.
    expected["QBRemoteHost"] = "relay";
    EXPECT_EQ(ReadAll(object_, members_), expected);
}

TEST_P(EveryClass, OnlyCheckedDatesAndNumbersRefuseOtherTextAndKeepTheirValue) {
    // Lists, by class, the text properties that refuse what is no date or number. A text property
    // that is missing here must take both samples without a box, so a new check in the DLL needs
    // an entry.
    static const std::map<std::string, std::set<std::string>> kChecked = {
        {"Check", {"ItemQuantity"}},
        {"CreditMemo", {"DueDate", "ItemAmount", "ShipDate", "TransactionDate"}},
        {"Customer", {"JobEndDate", "JobProjectedEndDate", "JobStartDate", "ProjectStartDate"}},
        {"Invoice", {"DueDate", "ItemAmount", "ItemQuantity", "ShipDate", "TransactionDate"}},
        {"PurchaseOrder", {"DueDate", "ExpectedDate", "ItemAmount", "ItemQuantity", "TransactionDate"}},
        {"ReceivePayment", {"AppliedToBalanceRemaining"}},
        {"SalesReceipt", {"DueDate", "ItemAmount", "ItemQuantity", "ShipDate", "TransactionDate"}},
    };
    const Values before = Fill();
    for (const Member& let : members_) {
        // Numbers and flags are left out, since the samples are texts. The connection string has
        // its own rules, which the test before this one covers.
        if (!IsLet(let) || let.Held().type != VT_BSTR || let.name == "QBConnectionString") continue;
        const bool isChecked = kChecked.contains(className_) && kChecked.at(className_).contains(let.name);
        for (const char* text : {"", "soon"}) {
            IsOfALine(let) ? object_.Let(let.name, 1, text) : object_.Let(let.name, text);
            EXPECT_EQ(Shown(boxes_), isChecked ? "Error: " + PromptOf(className_, let) : "") << let.name;
        }
        if (!isChecked) continue;
        // The refused samples must leave the value from `Fill`. `at` throws if the property has no
        // Get, so an entry in `kChecked` needs one.
        EXPECT_EQ(IsOfALine(let) ? object_.Get(let.name, 1) : object_.Get(let.name), before.at(let.name));
    }
}

TEST(Properties, EmployeeHoldsModeAndGenderInSixteenBits) {
    BoxCatcher boxes;
    const Object employee("Employee");
    // Borrows the map type to pair each property with the type name that its prompt shows. The
    // prompt says `Long` although the value is held in sixteen bits.
    for (const auto& [name, type] : Values{{"QBConnMode", "Long"}, {"Gender", "GenderConstants"}}) {
        // Tries both ends of the signed 16-bit range: 32767 is stored and 32768 refused, then
        // -32768 is stored and -32769 refused. After each refusal the value that fits must remain.
        for (const auto& [fits, tooLarge] : {std::pair(32767, 32768), std::pair(-32768, -32769)}) {
            employee.Let(name, fits);
            employee.Let(name, tooLarge);
            EXPECT_EQ(Shown(boxes), "Error: Error in Employee:Public Property Let " + name + "(vData As " + type + ")");
            EXPECT_EQ(employee.Get(name), std::to_string(fits));
        }
    }
    const Object vendor("Vendor");
    // The same property of another class holds more than sixteen bits: 70000 is beyond 32767 and
    // comes back unchanged.
    vendor.Let("QBConnMode", 70000);
    EXPECT_EQ(vendor.Get("QBConnMode"), "70000");
}

TEST(Properties, NumberThatWasNeverSetShowsTheBox) {
    BoxCatcher boxes;
    const Object entry("JournalEntry");
    entry.Let("DebitLineCount", 1);
    EXPECT_EQ(entry.Get("DebitAmount", 0), "0");
    EXPECT_EQ(Shown(boxes), "Error: Error in Invoice:Public Property Get DebitAmount As Double");

    const Object payment("ReceivePayment");
    payment.Let("AppliedToCount", 1);
    // This property is declared `As Double` despite its name, so an unset one reads as "0" and not
    // as an empty text.
    EXPECT_EQ(payment.Get("AppliedToDiscountAccountName", 0), "0");
    EXPECT_EQ(Shown(boxes), "Error: Error in recPay:Public Property Get AppliedToDiscountAccountName As Double");
}

TEST(Properties, TextKeepsEveryCharacter) {
    const Object vendor("Vendor");
    // The length of 6 is needed because the literal holds a null character; without it the string
    // would end after " a". The blanks at both ends, the line break and the emoji, which takes two
    // UTF-16 units, must survive too.
    const std::string notes = std::string(" a\0b\r\n", 6) + "€😀 ";
    vendor.Let("Notes", notes);
    EXPECT_EQ(vendor.Get("Notes"), notes);
}

}  // namespace
}  // namespace quillmar::test
