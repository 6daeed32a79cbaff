/*
 * Checks how list records are loaded, added, updated, reset and read from search results, by
 * comparing request outlines and the fields left behind. Tests queue answers on the shared
 * `Fake()` with `WillAnswer` or `WillRefuse`, call the record, then look at `RequestXML`,
 * `LastError` or `Fake().sent`. Answers are handed out in the order they were queued, so that
 * order has to match the order of the calls. `ForEachList` runs one check over seven kinds of list
 * with their own wording; the other tests cover fields and rules particular to one kind, and the
 * difference between reading the same record again and reading another.
 */
#include <cmath>

#include "lists/account.h"
#include "lists/class.h"
#include "lists/customer_type.h"
#include "lists/date_driven_term.h"
#include "lists/payment_method.h"
#include "lists/sales_tax_code.h"
#include "lists/term.h"
#include "support/exchange.h"

namespace quillmar::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::int32_t kExpense = 6;
// 15 is still written as OtherIncome while 16 leaves the element out, so adding one to this
// constant steps just past the known types.
constexpr std::int32_t kOtherIncome = 15;

/// The words in which the lists differ.
struct ListWords {
    // Stem of the XML names: a check appends `QueryRs`, `QueryRq` or `Ret` to it.
    std::string kind;
    // Must stay below `kind`, because members are initialized in order of declaration and this
    // default copies it. It differs for the two term classes, whose XML names are plural.
    std::string className = kind;
    std::string aName = "a name";
    // The parameter that `LoadByName` names when it is given an empty string.
    std::string nameParameter = "Name";
};

class ListsTest : public Exchange {
protected:
    // `check` has to be a generic lambda, since it is instantiated for a different record type at
    // each call below.
    template <class Check>
    static void ForEachList(Check check) {
        const auto with = [&check](auto&& record, const ListWords& words) {
            SCOPED_TRACE(words.className);
            // Starts each kind with a fresh exchange. Otherwise the requests sent for one kind
            // would break the next kind's check that nothing was sent.
            Fake() = {};
            // Has to be set before the check runs: a `DateDrivenTerm` without a version fails its
            // load with "Type mismatch".
            record.QBXMlversion = u"13.0";
            check(record, words);
        };
        with(Account(), {.kind = "Account", .aName = "an account name", .nameParameter = "AccountName"});
        with(Class(), {.kind = "Class"});
        with(CustomerType(), {.kind = "CustomerType", .aName = "a CustomerType", .nameParameter = "CustomerType"});
        with(DateDrivenTerm(), {.kind = "DateDrivenTerms", .className = "DateDrivenTerm"});
        with(PaymentMethod(), {.kind = "PaymentMethod"});
        with(SalesTaxCode(), {.kind = "SalesTaxCode"});
        with(Term(), {.kind = "StandardTerms", .className = "Term"});
    }

    /// The outline of the request that `Add` sends. No answer comes, so the record stays as it is.
    template <class Record>
    static std::string AddRequest(Record& record) {
        // Drops requests of earlier calls, so that index 0 below is the one from this `Add`. The
        // answer queue must be empty too, or `Add` could succeed.
        Fake().sent.clear();
        EXPECT_FALSE(record.Add());
        return Outline(Fake().sent.at(0).body);
    }

    /// The fields that all lists have.
    static auto Common(const ListFields& fields) {
        // Taking the base type lets one function serve all lists, and converting to UTF-8 lets
        // tests compare with plain literals.
        return std::tuple(Utf8(fields.RefID), Utf8(fields.EditSequence), Utf8(fields.Name), fields.isActive);
    }

    // Fills the account from a search result without sending a request, so the first entry in
    // `Fake().sent` belongs to what the test does next.
    static void LoadRent(Account& account) {
        LoadFromSearch(account, "AccountQueryRs",
                       "AccountRet{ListID=80-2 EditSequence=7 Name=Rent FullName=Office:Rent IsActive=true "
                       "ParentRef{ListID=80-1 FullName=Office} AccountType=Expense Desc=Monthly}");
    }
};

TEST_F(ListsTest, EachLoadsByIdentifierAndByNameAndResets) {
    ForEachList([](auto& record, const ListWords& list) {
        // Both answers are queued up front: the first serves `LoadByName`, the second `Load`. They
        // differ in identifier, sequence and name, so a value left over from the first would show.
        WillAnswer(list.kind + "QueryRs",
                   list.kind + "Ret{ListID=80-1 EditSequence=7 Name=B FullName=A:B IsActive=false}");
        WillAnswer(list.kind + "QueryRs", list.kind + "Ret{ListID=80-2 EditSequence=8 Name=C IsActive=false}");

        // The leading space must reach the request untrimmed.
        EXPECT_TRUE(record.LoadByName(u" A:B"));
        EXPECT_EQ(Outline(record.RequestXML), list.kind + "QueryRq{FullName=' A:B'}");
        EXPECT_EQ(Common(record), std::tuple("80-1", "7", "B", false));

        // An empty identifier is sent as it is, whereas `LoadByName` refuses an empty name before
        // sending.
        EXPECT_TRUE(record.Load(u""));
        EXPECT_EQ(Outline(record.RequestXML), list.kind + "QueryRq{ListID=}");
        EXPECT_EQ(Common(record), std::tuple("80-2", "8", "C", false));

        record.Reset();
        EXPECT_EQ(Common(record), std::tuple("", "", "", true));
        // `Reset` clears the fields but leaves the XML of the last loaded record in place.
        EXPECT_THAT(Utf8(record.QBEntityXML), HasSubstr("80-2"));
    });
}

TEST_F(ListsTest, EachFailsInItsOwnWords) {
    ForEachList([](auto& record, const ListWords& list) {
        EXPECT_FALSE(record.Add());
        EXPECT_EQ(Utf8(record.LastError), "You must set " + list.aName + " before calling the add method");
        EXPECT_FALSE(record.LoadByName(u""));
        EXPECT_EQ(Utf8(record.LastError), "LoadByName requires the " + list.nameParameter + " parameter.- Tervana");
        EXPECT_THAT(Fake().sent, IsEmpty());

        // A record with neither ListID nor EditSequence counts as a failed load, even though the
        // answer itself is well formed.
        WillAnswer(list.kind + "QueryRs", list.kind + "Ret{Name=B}");
        EXPECT_FALSE(record.Load(u"80-1"));
        EXPECT_EQ(Utf8(record.LastError), list.className + " Object failed to load properly.");

        WillRefuse(list.kind + "QueryRs", "No access");
        EXPECT_FALSE(record.LoadByName(u"B"));
        // `LoadByName` passes the refusal on and appends its source; the message from `Load` above
        // has no such ending.
        EXPECT_EQ(Utf8(record.LastError), "No access- Tervana");
        // Not even the Name=B of the incomplete answer has reached the record.
        EXPECT_EQ(Common(record), std::tuple("", "", "", true));
    });
}

TEST_F(ListsTest, AnAddTakesOnTheRecordAsStoredButIsNoLoad) {
    Account account;
    // A single space passes the check for a name, which leaves the account type as the first thing
    // missing.
    account.Name = u" ";
    EXPECT_FALSE(account.Add());
    EXPECT_EQ(Utf8(account.LastError), "You must set an account type before calling the add method");

    // Zero is a real choice here, sent as AccountsPayable, so it must not be mistaken for an unset
    // type.
    account.AccountType = 0;
    WillAnswer("AccountAddRs", "AccountRet{ListID=80-9 EditSequence=1 Name=Owed}");
    ASSERT_TRUE(account.Add()) << Utf8(account.LastError);
    EXPECT_EQ(Outline(account.RequestXML),
              "AccountAddRq{AccountAdd{Name=' ' IsActive=true AccountType=AccountsPayable Desc=}}");
    // The stored name replaces the space that was sent, and identifier and sequence come from the
    // answer as well.
    EXPECT_EQ(Common(account), std::tuple("80-9", "1", "Owed", true));
    EXPECT_EQ(Utf8(account.QBEntityXML), "");

    // Having an identifier is not enough for an update: the record must have been loaded, and an
    // add does not count as that.
    EXPECT_FALSE(account.Update());
    EXPECT_EQ(Utf8(account.LastError), "You must first load the object before calling the update method");
    // The one request is the successful add; the refused add and the refused update sent nothing.
    EXPECT_EQ(Fake().sent.size(), 1U);
}

TEST_F(ListsTest, AccountIsReadAddedAndReset) {
    Account account;
    LoadRent(account);
    EXPECT_EQ(std::tie(account.FullName, account.ParentID, account.Description, account.AccountType),
              std::tuple(u"Office:Rent", u"80-1", u"Monthly", kExpense));

    account.AccountType = kOtherIncome;
    EXPECT_EQ(AddRequest(account),
              "AccountAddRq{AccountAdd{Name=Rent IsActive=true ParentRef{ListID=80-1} AccountType=OtherIncome "
              "Desc=Monthly}}");
    // A type past the known range does not fail the add; the element is just left out.
    account.AccountType = kOtherIncome + 1;
    EXPECT_EQ(AddRequest(account),
              "AccountAddRq{AccountAdd{Name=Rent IsActive=true ParentRef{ListID=80-1} Desc=Monthly}}");

    // `FullName` outlives the reset, while the type goes to 100 rather than 0, which would mean
    // AccountsPayable.
    account.Reset();
    EXPECT_EQ(std::tie(account.FullName, account.ParentID, account.Description, account.AccountType),
              std::tuple(u"Office:Rent", u"", u"", 100));
}

TEST_F(ListsTest, AccountUpdatesThreeFieldsAndTakesTheNextEditSequence) {
    Account account;
    LoadRent(account);
    account.Name = u"Lease";
    account.Description.clear();
    account.isActive = false;
    // Changed here to show that an update does not send the type: the request below lacks it, and
    // the answer turns it back to Expense.
    account.AccountType = kOtherIncome;
    WillAnswer("AccountModRs", "AccountRet{ListID=80-2 EditSequence=8 AccountType=Expense}");
    WillRefuse("AccountModRs", "Out of date");

    ASSERT_TRUE(account.Update()) << Utf8(account.LastError);
    // The request carries sequence 7 from the load; the answer then supplies 8. The cleared
    // description still goes out, as an empty element.
    EXPECT_EQ(Outline(account.RequestXML),
              "AccountModRq{AccountMod{ListID=80-2 EditSequence=7 Name=Lease IsActive=false Desc=}}");
    EXPECT_EQ(account.AccountType, kExpense);

    EXPECT_FALSE(account.Update());
    EXPECT_EQ(Utf8(account.LastError), "Out of date");
    // The refusal changes nothing: 8 is from the first answer, and Lease stays because that answer
    // held no name.
    EXPECT_EQ(Common(account), std::tuple("80-2", "8", "Lease", false));
}

TEST_F(ListsTest, AnAccountFromASearchResultIsUpdatedWhereTheSettingsSay) {
    Account account;
    account.RemoteHost = u"relay";
    // Both the load and the port are missing here, and the load is reported first.
    EXPECT_FALSE(account.Update());
    EXPECT_THAT(Utf8(account.LastError), HasSubstr("first load"));

    LoadRent(account);
    EXPECT_FALSE(account.Update());
    EXPECT_THAT(Utf8(account.LastError), HasSubstr("remote port"));

    // Supplies the missing port and the version in one go, while the host set earlier stays in
    // force.
    account.SetConnectionString(u"PORT=80 QBXMLVERSION=13.0");
    WillAnswer("AccountModRs", "AccountRet{ListID=80-2 EditSequence=8}");
    EXPECT_TRUE(account.Update());
    EXPECT_EQ(Fake().sent.at(0).url, u"http://relay:80");
    EXPECT_THAT(Utf8(account.RequestXML), HasSubstr("<?qbxml version=\"13.0\"?>"));
}

TEST_F(ListsTest, ClassIsReadAddedAndReset) {
    Class north;
    LoadFromSearch(north, "ClassQueryRs",
                   "ClassRet{ListID=80-2 Name=North FullName=East:North ParentRef{ListID=80-1} Sublevel=1}");
    EXPECT_EQ(std::tie(north.FullName, north.ParentID, north.SubLevel), std::tuple(u"East:North", u"80-1", 1));
    // The parent goes out by identifier alone; `FullName` and `SubLevel` are read but not sent.
    EXPECT_EQ(AddRequest(north), "ClassAddRq{ClassAdd{Name=North IsActive=true ParentRef{ListID=80-1}}}");

    north.Reset();
    EXPECT_EQ(std::tie(north.FullName, north.ParentID, north.SubLevel), std::tuple(u"East:North", u"", 0));
    north.Name = u"West";
    EXPECT_EQ(AddRequest(north), "ClassAddRq{ClassAdd{Name=West IsActive=true}}");
}

TEST_F(ListsTest, TermSendsOnlyPositiveNumbers) {
    Term term;
    LoadFromSearch(term, "StandardTermsQueryRs",
                   "StandardTermsRet{ListID=1 Name=Net StdDueDays=30 StdDiscountDays=10 DiscountPct=0.5}");
    EXPECT_EQ(std::tie(term.DueDays, term.DiscountDays, term.DiscountPct), std::tuple(30, 10, 0.5));
    EXPECT_EQ(AddRequest(term),
              "StandardTermsAddRq{StandardTermsAdd{Name=Net IsActive=true StdDueDays=30 StdDiscountDays=10 "
              "DiscountPct=0.5}}");

    term.Reset();
    term.Name = u"Now";
    // A negative number is left out just like the zeros after the reset, and the add still goes
    // ahead.
    term.DueDays = -5;
    EXPECT_EQ(AddRequest(term), "StandardTermsAddRq{StandardTermsAdd{Name=Now IsActive=true}}");
}

TEST_F(ListsTest, APercentageThatCannotBeWrittenFailsTheAdd) {
    Term term;
    term.Name = u"Net";
    // Not a number, negative without bound, and too large: each stops the add before sending,
    // instead of being left out as a negative number of days is.
    for (const double percentage : {std::nan(""), -HUGE_VAL, 1e10}) {
        term.DiscountPct = percentage;
        EXPECT_FALSE(term.Add());
        EXPECT_THAT(Utf8(term.LastError), HasSubstr("DiscountPct"));
    }
    EXPECT_THAT(Fake().sent, IsEmpty());
}

TEST_F(ListsTest, DateDrivenTermNeedsAVersionAndSendsOnlyPositiveNumbers) {
    DateDrivenTerm term;
    // Name and version are both missing, and the name is reported first.
    EXPECT_FALSE(term.Add());
    EXPECT_THAT(Utf8(term.LastError), HasSubstr("set a name"));
    EXPECT_FALSE(term.LoadFromSearchResultXML(0));
    EXPECT_EQ(Utf8(term.LastError), "You must populate the searchResultXML before calling this method.");
    EXPECT_FALSE(term.Load(u"1"));
    EXPECT_EQ(Utf8(term.LastError), "Type mismatch");

    term.QBXMlversion = u"13.0";
    LoadFromSearch(term, "DateDrivenTermsQueryRs",
                   "DateDrivenTermsRet{ListID=1 Name=Mid DayOfMonthDue=15 DueNextMonthDays=5 DiscountDayOfMonth=10 "
                   "DiscountPct=2.25}");
    EXPECT_EQ(std::tie(term.DayOfMonthDue, term.DueNextMonthDays, term.DiscountDayOfMonth, term.DiscountPct),
              std::tuple(15, 5, 10, 2.25));
    EXPECT_EQ(AddRequest(term),
              "DateDrivenTermsAddRq{DateDrivenTermsAdd{Name=Mid IsActive=true DayOfMonthDue=15 DueNextMonthDays=5 "
              "DiscountDayOfMonth=10 DiscountPct=2.25}}");

    term.Reset();
    term.Name = u"Any";
    term.DiscountPct = -1;
    EXPECT_EQ(AddRequest(term), "DateDrivenTermsAddRq{DateDrivenTermsAdd{Name=Any IsActive=true}}");
}

TEST_F(ListsTest, SalesTaxCodeStaysTaxableThroughResetUnlessUsed) {
    SalesTaxCode code;
    code.Name = u"Non";
    // Sending the record counts as using it, and so does the load below, which is why the next
    // `Reset` puts `Taxable` back to false.
    EXPECT_EQ(AddRequest(code), "SalesTaxCodeAddRq{SalesTaxCodeAdd{Name=Non IsActive=true IsTaxable=false}}");

    LoadFromSearch(code, "SalesTaxCodeQueryRs",
                   "SalesTaxCodeRet{ListID=1 Name=Tax IsActive=false IsTaxable=true Desc=Goods}");
    EXPECT_EQ(AddRequest(code),
              "SalesTaxCodeAddRq{SalesTaxCodeAdd{Name=Tax IsActive=false IsTaxable=true Desc=Goods}}");

    code.Reset();
    EXPECT_EQ(std::tie(code.Desc, code.Taxable), std::tuple(u"", false));
    // Nothing has read or sent the record since the last reset, so the next one leaves this value
    // alone.
    code.Taxable = true;
    code.Reset();
    EXPECT_TRUE(code.Taxable);
}

TEST_F(ListsTest, PaymentMethodAndCustomerTypeSendANameAndAFlag) {
    PaymentMethod method;
    method.Name = u"Cash & <Card>";
    // Set to show that an add does not send the identifier.
    method.RefID = u"80-1";
    EXPECT_EQ(AddRequest(method), "PaymentMethodAddRq{PaymentMethodAdd{Name='Cash & <Card>' IsActive=true}}");

    CustomerType type;
    LoadFromSearch(type, "CustomerTypeQueryRs",
                   "CustomerTypeRet{ListID=2 Name=Retail IsActive=false ParentRef{ListID=1}}");
    EXPECT_EQ(AddRequest(type), "CustomerTypeAddRq{CustomerTypeAdd{Name=Retail IsActive=false}}");
}

TEST_F(ListsTest, ASearchResultIsWalkedByIndexWithoutQuickBooks) {
    Term term;
    // The index counts matching records, not elements: with `Newer` in between, index 1 is still
    // the second record, B.
    term.SetSearchResultXML(AnswerOf(Response(
        "StandardTermsQueryRs", "StandardTermsRet{ListID=1 Name=A} Newer{Name=X} StandardTermsRet{ListID=2 Name=B}")));
    // A host without a port would stop an update; reading a stored result must not care about
    // connection settings.
    term.RemoteHost = u"without.port";
    term.QBConnMode = 1;

    EXPECT_TRUE(term.LoadFromSearchResultXML(1));
    EXPECT_EQ(term.Name, u"B");
    EXPECT_TRUE(term.LoadFromSearchResultXML(0));

    // Computing this index throws, and the load has to turn that into a plain `false`.
    const RecordIndex noNumber = RecordIndex::By([]() -> std::int32_t { throw TypeMismatch(); });
    // With two records the valid indexes are 0 and 1, so -1 and 2 lie just outside at either end.
    for (const RecordIndex& index : {RecordIndex(-1), RecordIndex(2), noNumber}) {
        EXPECT_FALSE(term.LoadFromSearchResultXML(index));
    }
    // Another kind of answer, text that is no XML, and nothing: each must replace the earlier
    // result completely.
    for (const Text& other : {AnswerOf(Response("DateDrivenTermsQueryRs", "DateDrivenTermsRet{ListID=3 Name=C}")),
                              Text(u"no XML"), Text()}) {
        term.SetSearchResultXML(other);
        EXPECT_FALSE(term.LoadFromSearchResultXML(0)) << "Nor may the result before it answer.";
    }
    // Still the record from index 0, the last successful read, so the failures left the fields
    // alone.
    EXPECT_EQ(term.Name, u"A");
    EXPECT_EQ(Concat(term.RequestXML.View(), term.ResponseXML.View(), term.QBEntityXML.View()), u"");
    EXPECT_THAT(Fake().sent, IsEmpty());
}

TEST_F(ListsTest, AnotherRecordInheritsNothing) {
    Account account;
    LoadRent(account);
    WillAnswer("AccountQueryRs", "AccountRet{ListID=80-3 EditSequence=1 Name=Fuel}");
    // A different identifier makes this another record, so what its answer omits falls back to
    // defaults instead of keeping the values of Rent.
    ASSERT_TRUE(account.Load(u"80-3"));
    EXPECT_EQ(std::tie(account.FullName, account.ParentID, account.Description, account.AccountType),
              std::tuple(u"", u"", u"", 100));
    // The stored search result survives a load made over the exchange.
    EXPECT_THAT(Utf8(account.SearchResultXML()), HasSubstr("Rent"));

    SalesTaxCode code;
    WillAnswer("SalesTaxCodeAddRs", "SalesTaxCodeRet{ListID=1 IsTaxable=true}");
    code.Name = u"Tax";
    ASSERT_TRUE(code.Add());
    code.RefID = u"2";  // What counts is the record that was read last, not the property.
    // The last record read was 1, so this is another one, and its missing IsTaxable means false
    // rather than the earlier true.
    LoadFromSearch(code, "SalesTaxCodeQueryRs", "SalesTaxCodeRet{ListID=2}");
    EXPECT_FALSE(code.Taxable);
}

TEST_F(ListsTest, EveryOtherReadKeepsWhatTheRecordLeavesOutOrCannotFit) {
    Term term;
    term.DueDays = 30;
    // The three share ListID=1, so none counts as another record. The first omits the days, 40000
    // does not fit and "soon" is no number; 30 survives them all.
    for (const char* record :
         {"StandardTermsRet{ListID=1 Name=First}", "StandardTermsRet{ListID=1 Name=Again StdDueDays=40000}",
          "StandardTermsRet{ListID=1 Name=Unreadable StdDueDays=soon}"}) {
        LoadFromSearch(term, "StandardTermsQueryRs", record);
        // Proves that the record was really read and that just the number was passed over.
        EXPECT_THAT(record, HasSubstr("Name=" + Utf8(term.Name)));
        EXPECT_EQ(term.DueDays, 30) << record;
    }

    // The answer to an add brings a new identifier, yet it keeps the fields it omits, unlike a
    // load of another record.
    WillAnswer("StandardTermsAddRs", "StandardTermsRet{ListID=2}");
    EXPECT_TRUE(term.Add());
    EXPECT_EQ(std::tie(term.RefID, term.DueDays), std::tuple(u"2", 30));
}

}  // namespace
}  // namespace quillmar::test
