#include <array>
#include <initializer_list>
#include <limits>

#include "search/deleted_record.h"
#include "search/query.h"
#include "support/exchange.h"

namespace quillmar::test {
namespace {

using testing::HasSubstr;

/// The values of `QueryType` that have a search.
enum QueryType : std::int32_t {
    kAccounts = 1,
    kChecks = 5,
    kClasses = 6,
    kCreditMemos = 7,
    kCustomers = 8,
    kCustomerTypes = 9,
    kEmployees = 11,
    kInvoices = 14,
    kItems = 15,
    kJournalEntries = 17,
    kPaymentMethods = 20,
    kReceivedPayments = 24,
    kSalesReceipts = 26,
    kSalesTaxCodes = 28,
    kTimeEntries = 30,
    kVendors = 32,
    kTerms = 34,
    kDeletedTransactions = 35,
    kDateDrivenTerms = 36,
    kRegister = 37,
    kDeletedListRecords = 38,
};

void Fill(Lines<Text>& list, std::initializer_list<TextView> texts) {
    list.Recreate(LineCount(texts.size()));
    std::int16_t index = 0;
    for (const TextView text : texts) list.At(index++) = text;
}

/// Sets every property, each to a value of its own.
void SetAllFilters(Query& query) {
    query.ActiveStatus = 1;
    query.PaidStatus = 3;
    query.AccountName = u"Bank";
    query.AccountId = u"A-1";
    query.EntityName = u"Ann";
    query.EntityID = u"E-1";
    query.RefNumber = u"1001";
    query.Name = {u"mid", u"end", u"start", u"A", u"M"};
    query.RefNumbers = {u"5", u"9", u"1", u"100", u"200"};
    query.ModifiedDate = {u"1/2/2020 03:04:05", u"2/3/2020"};
    query.TransactionDate = {u"3/4/2021 15:16:17", u"4/5/2021"};
    query.TotalBalanceMaximum = 500;
    query.TotalBalanceMinimum = 99.5;
    Fill(query.Ret, {u"TimeCreated"});
    Fill(query.ListIDList, {u"L-1", u"L-2"});
    query.GetListItems = false;
    query.TransactionType = 14;
    query.TransDetailLevel = 2;
    query.DelTransType = 22;
    query.DelItemType = 37;
    query.IncludeLineItems = query.IncludeLinkedTxns = true;
    query.itemtype = 2;
    query.MaxResults = 10;
}

class QueryTest : public Exchange {
protected:
    /// Runs a search that finds nothing, and gives the outline of what its request holds.
    std::string Filters(std::int32_t type) {
        query.QueryType = type;
        WillAnswer("AnyQueryRs");
        EXPECT_TRUE(query.Search()) << Utf8(query.LastError);
        const std::string outline = Outline(query.RequestXML);
        const std::size_t open = outline.find('{');
        return open == std::string::npos ? "" : outline.substr(open + 1, outline.size() - open - 2);
    }

    void FindTwoVendors() {
        query.QueryType = kVendors;
        WillAnswer("VendorQueryRs", "VendorRet{ListID=1} VendorRet{ListID=2}");
        ASSERT_TRUE(query.Search()) << Utf8(query.LastError);
        ASSERT_EQ(query.ResultCount, 2);
    }

    Query query;
};

struct SearchCase {
    QueryType type;
    std::string kind;
    std::string bare;      ///< What a new object sends.
    std::string filtered;  ///< What stands of `SetAllFilters`.
};

void PrintTo(const SearchCase& search, std::ostream* out) { *out << search.kind; }

std::vector<SearchCase> AllSearches() {
    const std::string modified = "FromModifiedDate=2020-01-02T03:04:05 ToModifiedDate=2020-02-03T00:00:00";
    const std::string list = "ActiveStatus=InactiveOnly " + modified;
    const std::string named = list + " NameRangeFilter{FromName=A ToName=M}";
    const std::string days = "{FromTxnDate=2021-03-04 ToTxnDate=2021-04-05}";
    const std::string dated = "TxnDateRangeFilter" + days;
    const std::string entity = " EntityFilter{FullName=Ann}";
    const std::string parties = entity + " AccountFilter{FullName=Bank}";
    const std::string deleted =
        " DeletedDateRangeFilter{FromDeletedDate=2021-03-04T15:16:17 ToDeletedDate=2021-04-05T00:00:00}";
    const std::string ret = " IncludeRetElement=TimeCreated";
    const std::string all = "ActiveStatus=All";
    const std::string lines = "IncludeLineItems=true";
    const std::string noLines = " IncludeLineItems=false";
    const std::string owner = " OwnerID=0";
    return {
        {kAccounts, "Account", all, named + ret},
        {kClasses, "Class", all, named + ret},
        {kCustomers, "Customer", all + owner, "ListID=L-1 ListID=L-2" + ret + owner},
        {kCustomerTypes, "CustomerType", all, list + ret},
        {kDateDrivenTerms, "DateDrivenTerms", all, list + ret},
        {kEmployees, "Employee", all, named + ret},
        {kItems, "Item", all + owner, named + ret + owner},
        {kPaymentMethods, "PaymentMethod", all, named + ret},
        {kSalesTaxCodes, "SalesTaxCode", all, list + ret},
        {kTerms, "StandardTerms", all, list + ret},
        {kVendors, "Vendor", all, named + " TotalBalanceFilter{Operator=GreaterThanEqual Amount=99.50}" + ret},

        {kChecks, "Check", lines,
         "ModifiedDateRangeFilter{" + modified + "}" + parties +
             " RefNumberFilter{MatchCriterion=Contains RefNumber=1001} " + lines + ret},
        {kCreditMemos, "CreditMemo", lines, dated + entity + noLines + ret},
        {kInvoices, "Invoice", lines + owner, "TxnID=L-1 TxnID=L-2" + noLines + ret + owner},
        {kJournalEntries, "JournalEntry", lines, dated + parties + " " + lines + ret},
        {kReceivedPayments, "ReceivePayment", lines,
         dated + " EntityFilter{ListID=E-1} AccountFilter{ListID=A-1} " + lines + ret},
        {kSalesReceipts, "SalesReceipt", lines,
         dated + parties + " RefNumberRangeFilter{FromRefNumber=100 ToRefNumber=200}" + noLines + ret},
        {kTimeEntries, "TimeTracking", "", dated + " TimeTrackingEntityFilter{ListID=E-1}" + ret},

        {kDeletedListRecords, "ListDeleted", "ListDelType=Account", "ListDelType=WorkersCompCode" + deleted + ret},
        {kDeletedTransactions, "TxnDeleted", "TxnDelType=ARRefundCreditCard",
         "TxnDelType=VendorCredit" + deleted + ret},
        {kRegister, "Transaction", "TransactionTypeFilter{TxnTypeFilter=All} TransactionDetailLevelFilter=SummaryOnly",
         "TransactionModifiedDateRangeFilter{" + modified + "} TransactionDateRangeFilter" + days +
             " TransactionTypeFilter{TxnTypeFilter=Invoice} TransactionDetailLevelFilter=AllExceptSummary" + ret},
    };
}

class EverySearchTest : public QueryTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(EverySearchTest, SendsTheFiltersThatItReadsAndCountsItsRecords) {
    const auto& [type, kind, bare, filtered] = GetParam();
    const auto requestHas = [&](std::string_view part) {
        return Utf8(query.RequestXML).find(part) != std::string::npos;
    };

    query.QBXMlversion = u"3.0";
    EXPECT_EQ(Filters(type), bare);
    EXPECT_TRUE(requestHas("<" + kind + "QueryRq requestID=\"0\">"));

    query.QBXMlversion = u"4.0";
    SetAllFilters(query);
    EXPECT_EQ(Filters(type), filtered);
    EXPECT_EQ(requestHas("metaData=\"MetaDataAndResponseData\""), type != kAccounts);
    EXPECT_EQ(requestHas("onError=\"continueOnError\""), type == kCustomers);

    const std::string record = (type == kItems ? "ItemGroup" : kind) + "Ret{} ";
    WillAnswer(kind + "QueryRs", record + record + "SomethingNew=1 " + record);
    ASSERT_TRUE(query.Search()) << Utf8(query.LastError);
    EXPECT_EQ(query.ResultCount, 3);
}

INSTANTIATE_TEST_SUITE_P(Query, EverySearchTest, testing::ValuesIn(AllSearches()), testing::PrintToStringParamName());

TEST_F(QueryTest, EachFilterOfACustomerSearchWinsOverTheOneBefore) {
    const auto filtered = [](const std::string& rest) { return "ActiveStatus=All " + rest + " OwnerID=0"; };
    query.EntityName = u"Ann";
    EXPECT_EQ(Filters(kCustomers), "FullName=Ann OwnerID=0");
    EXPECT_EQ(Filters(kItems), "FullName=Ann OwnerID=0");
    query.Name.Contains = u"a&b";
    EXPECT_EQ(Filters(kCustomers), filtered("NameFilter{MatchCriterion=Contains Name=a&b}"));
    query.Name.EndsWith = u" ";
    EXPECT_EQ(Filters(kCustomers), filtered("NameFilter{MatchCriterion=EndsWith Name=' '}"));
    query.Name.StartsWith = u"c";
    EXPECT_EQ(Filters(kCustomers), filtered("NameFilter{MatchCriterion=StartsWith Name=c}"));
    query.Name.RangeEnd = u"M";
    EXPECT_EQ(Filters(kCustomers), filtered("NameRangeFilter{ToName=M}"));
    Fill(query.ListIDList, {u"L-1"});
    EXPECT_EQ(Filters(kCustomers), "ListID=L-1 OwnerID=0");
}

TEST_F(QueryTest, AReferenceNumberWinsOverDatesUntilAnotherFilterBringsThemBack) {
    const std::string tail = " IncludeLineItems=true OwnerID=0";
    const std::string dated = "TxnDateRangeFilter{ToTxnDate=2021-04-05} ";
    query.ModifiedDate.Start = u"1/2/2020";
    query.TransactionDate = {u"soon", u""};
    EXPECT_EQ(Filters(kInvoices), "ModifiedDateRangeFilter{FromModifiedDate=2020-01-02T00:00:00}" + tail);
    query.TransactionDate.End = u"4/5/2021";
    query.RefNumber = u"1001";
    EXPECT_EQ(Filters(kInvoices), "RefNumber=1001" + tail);
    EXPECT_EQ(Filters(kSalesReceipts), "RefNumber=1001 IncludeLineItems=true");
    query.PaidStatus = 2;
    EXPECT_EQ(Filters(kInvoices), dated + "PaidStatus=PaidOnly" + tail);

    query.PaidStatus = 3;
    query.EntityName = u"Ann";
    query.AccountName = u"Bank";
    query.RefNumbers = {u"5", u"9", u"1", u"", u""};
    EXPECT_EQ(Filters(kInvoices), dated +
                                      "EntityFilter{FullName=Ann} AccountFilter{FullName=Bank} "
                                      "RefNumberFilter{MatchCriterion=StartsWith RefNumber=1} PaidStatus=NotPaidOnly" +
                                      tail);
}

TEST_F(QueryTest, NamesServeWhereNoIdentifierIsGiven) {
    query.EntityName = u"Ann";
    query.AccountName = u"Bank";
    EXPECT_EQ(Filters(kTimeEntries), "TimeTrackingEntityFilter{FullName=Ann}");
    EXPECT_EQ(Filters(kReceivedPayments),
              "EntityFilter{FullName=Ann} AccountFilter{FullName=Bank} IncludeLineItems=true");
}

TEST_F(QueryTest, OnlyABalanceAboveZeroIsABound) {
    query.TotalBalanceMaximum = query.TotalBalanceMinimum = -5;
    EXPECT_EQ(Filters(kCustomers), "ActiveStatus=All OwnerID=0");
    query.TotalBalanceMaximum = 500;
    EXPECT_EQ(Filters(kCustomers),
              "ActiveStatus=All TotalBalanceFilter{Operator=LessThanEqual Amount=500.00} OwnerID=0");
}

TEST_F(QueryTest, SendsTheCountedElementsAndNotTheSpareOne) {
    query.Ret.Recreate(2);
    query.Ret.At(0) = u"Name";
    query.Ret.At(2) = u"Spare";
    EXPECT_EQ(Filters(kTimeEntries), "IncludeRetElement=Name IncludeRetElement=");
    EXPECT_THROW(query.Ret.Recreate(-1), FrameError);
    EXPECT_EQ(Filters(kTimeEntries), "");
}

TEST_F(QueryTest, ATypeOutsideItsEnumerationIsLeftOut) {
    query.DelTransType = 23;
    query.DelItemType = -1;
    query.TransactionType = 28;
    EXPECT_EQ(Filters(kDeletedTransactions), "");
    EXPECT_EQ(Filters(kDeletedListRecords), "");
    EXPECT_EQ(Filters(kRegister), "TransactionDetailLevelFilter=SummaryOnly");
}

TEST_F(QueryTest, TheOnlineEditionIsNotAskedForLinesAndInThreeSearchesForWholeDays) {
    query.QBConnMode = kOnlineEditionMode;
    query.QBXMlversion = u"13.0";
    EXPECT_EQ(Filters(kChecks), "");
    EXPECT_EQ(Filters(kInvoices), "OwnerID=0");
    EXPECT_EQ(query.QBXMlversion, u"6.0");

    query.ModifiedDate = {u"1/2/2020 03:04:05", u"2/3/2020 04:05:06"};
    for (const QueryType type : {kCustomers, kEmployees, kItems}) {
        EXPECT_THAT(Filters(type), HasSubstr("FromModifiedDate=2020-01-02 ToModifiedDate=2020-02-03")) << type;
    }
    EXPECT_THAT(Filters(kVendors), HasSubstr("FromModifiedDate=2020-01-02T03:04:05"));
}

TEST_F(QueryTest, ASearchThatCannotBeBuiltSendsNothingAndKeepsTheLastOne) {
    FindTwoVendors();
    const std::string request = Utf8(query.RequestXML);
    query.PaidStatus = 9;
    query.TransDetailLevel = 3;
    query.ActiveStatus = 7;
    Fill(query.ListIDList, {u"L-1"});  // Keeps the customer search from the active status.
    query.TotalBalanceMaximum = std::numeric_limits<double>::quiet_NaN();

    const auto failures = std::to_array<std::pair<std::int32_t, const char*>>({
        {0, "query type is not supported"},
        {23, "query type is not supported"},
        {39, "query type is not supported"},
        {kClasses, "ActiveStatus"},
        {kCustomers, "Amount"},
        {kInvoices, "PaidStatus"},
        {kRegister, "TransactionDetailLevelFilter"},
    });
    for (const auto& [type, reason] : failures) {
        query.QueryType = type;
        EXPECT_FALSE(query.Search()) << type;
        EXPECT_THAT(Utf8(query.LastError), HasSubstr(reason));
    }
    EXPECT_EQ(Fake().sent.size(), 1U);
    EXPECT_EQ(Utf8(query.RequestXML), request);
    EXPECT_EQ(query.ResultCount, 2);
}

TEST_F(QueryTest, ASearchThatFindsNothingCountsZero) {
    FindTwoVendors();
    const Text nothing = AnswerOf(Response("VendorQueryRs", "", 1, "Info", "No match"));
    Fake().answers.push_back(nothing);

    ASSERT_TRUE(query.Search()) << Utf8(query.LastError);

    EXPECT_EQ(query.ResultCount, 0);
    EXPECT_EQ(Utf8(query.ResultXML), Utf8(nothing));
    EXPECT_EQ(Utf8(query.ResponseXML), Utf8(nothing));
    EXPECT_EQ(Utf8(query.QBEntityXML), "");
}

TEST_F(QueryTest, ARefusedSearchKeepsTheLastResult) {
    FindTwoVendors();
    const std::string result = Utf8(query.ResultXML);

    Fake().answers.push_back(AnswerOf(Response("VendorQueryRs", "", 500, "Warn", "Not found")));
    EXPECT_FALSE(query.Search());
    EXPECT_EQ(Utf8(query.LastError), "Not found");
    EXPECT_EQ(Utf8(query.ResponseXML), result);

    query.SetConnectionString(u"HOST=relay PORT=80");
    WillRefuse("VendorQueryRs", "No access");
    EXPECT_FALSE(query.Search());
    EXPECT_THAT(Utf8(query.ResponseXML), HasSubstr("No access"));
    EXPECT_EQ(Utf8(query.ResultXML), result);
    EXPECT_EQ(query.ResultCount, 2);
}

TEST_F(QueryTest, ResetClearsTheResultAndMostFilters) {
    FindTwoVendors();
    SetAllFilters(query);

    EXPECT_FALSE(query.Reset());

    EXPECT_EQ(query.QueryType, 0);
    EXPECT_EQ(query.ResultCount, 0);
    EXPECT_EQ(Utf8(query.ResultXML), "");
    EXPECT_NE(Utf8(query.ResponseXML), "");
    EXPECT_EQ(query.Ret.At(0), u"");
    EXPECT_EQ(Filters(kVendors), "ActiveStatus=ActiveOnly");
    EXPECT_EQ(Filters(kSalesReceipts), "IncludeLineItems=false");
    EXPECT_EQ(Filters(kCustomers), "ListID=L-1 ListID=L-2 OwnerID=0");
    EXPECT_EQ(Filters(kReceivedPayments), "EntityFilter{ListID=E-1} AccountFilter{ListID=A-1} IncludeLineItems=true");
    EXPECT_EQ(Filters(kDeletedTransactions), "TxnDelType=VendorCredit");
    EXPECT_EQ(Filters(kDeletedListRecords), "ListDelType=WorkersCompCode");
    EXPECT_EQ(Filters(kRegister),
              "TransactionTypeFilter{TxnTypeFilter=Invoice} TransactionDetailLevelFilter=AllExceptSummary");
}

using DeletedRecordTest = Exchange;

std::string FieldsOf(const DeletedRecord& record) {
    return Utf8(Concat(record.RefID, "|", record.CreatedDate, "|", record.DeletedDate));
}

TEST_F(DeletedRecordTest, ReadsTheResultOfASearchOnceAVersionIsNamed) {
    Query query;
    query.QueryType = kDeletedTransactions;
    WillAnswer("TxnDeletedQueryRs",
               "TxnDeletedRet{TxnID=T-1 TimeCreated=2020-01-02T03:04:05-05:00 TimeDeleted=2021-03-04T00:00:00-05:00} "
               "TxnDeletedRet{TxnID=T-2}");
    ASSERT_TRUE(query.Search()) << Utf8(query.LastError);
    DeletedTrans deleted;
    deleted.SetSearchResultXML(query.ResultXML);

    EXPECT_FALSE(deleted.LoadFromSearchResultXML(0));
    EXPECT_EQ(Utf8(deleted.LastError), "Type mismatch");

    deleted.QBXMlversion = u"13.0";
    ASSERT_TRUE(deleted.LoadFromSearchResultXML(0)) << Utf8(deleted.LastError);
    EXPECT_FALSE(deleted.LoadFromSearchResultXML(query.ResultCount));
    EXPECT_THAT(Utf8(deleted.LastError), HasSubstr("out of range"));
    EXPECT_EQ(FieldsOf(deleted), "T-1|1/2/2020 3:04:05|3/4/2021");

    ASSERT_TRUE(deleted.LoadFromSearchResultXML(1));
    EXPECT_EQ(FieldsOf(deleted), "T-2||");
    deleted.Reset();
    EXPECT_EQ(FieldsOf(deleted), "||");
    EXPECT_TRUE(deleted.LoadFromSearchResultXML(0));
}

TEST_F(DeletedRecordTest, EachTwinReadsItsOwnKindAndOnlyOneKnowsTheOnlineEdition) {
    DeletedItem item;
    DeletedTrans transaction;
    EXPECT_THROW(item.SetConnectionString(u"QBXMLVERSION=7.0 QBOEAPPID"), FrameError);
    transaction.SetConnectionString(u"QBXMLVERSION=7.0 QBOEAPPID");
    item.QBConnMode = transaction.QBConnMode = kOnlineEditionMode;

    LoadFromSearch(item, "ListDeletedQueryRs", "ListDeletedRet{ListID=L-1 TimeDeleted=2021-03-04T15:04:05}");
    transaction.SetSearchResultXML(item.SearchResultXML());
    EXPECT_FALSE(transaction.LoadFromSearchResultXML(0));

    EXPECT_EQ(FieldsOf(item), "L-1||3/4/2021 15:04:05");
    EXPECT_THAT(Utf8(transaction.LastError), HasSubstr("ListDeletedQueryRs instead of TxnDeletedQueryRs"));
    EXPECT_EQ(item.QBXMlversion, u"6.0");
    EXPECT_EQ(transaction.QBXMlversion, u"7.0");
}

}  // namespace
}  // namespace quillmar::test
