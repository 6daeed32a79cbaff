#include "search/search_request_builder.h"

#include <algorithm>
#include <array>

#include "frame/custom_fields.h"

namespace quillmar {
namespace {

enum Trait : std::uint32_t {
    // The properties that a search reads.
    kNames = 1U << 0,
    kEntityName = 1U << 1,
    kEntityID = 1U << 2,
    kAccountName = 1U << 3,
    kAccountId = 1U << 4,
    kListIDList = 1U << 5,
    kTotalBalance = 1U << 6,
    kTransactionDates = 1U << 7,
    kRefNumbers = 1U << 8,
    kRefNumberAsPart = 1U << 9,
    kPaidStatus = 1U << 10,
    kGetListItems = 1U << 11,

    // Its other habits.
    kCustomFields = 1U << 12,
    kWholeDaysOnline = 1U << 13,
    kNoMetaData = 1U << 14,
    kContinueOnError = 1U << 15,
};

using enum SearchRequestBuilder::Family;

constexpr std::uint32_t kSaleFilters = kTransactionDates | kEntityName | kGetListItems;

// clang-format off
constexpr auto kBuilders = std::to_array<SearchRequestBuilder>({
    { 1, "Account",         List, kNames | kNoMetaData},
    { 6, "Class",           List, kNames},
    { 8, "Customer",        List, kNames | kEntityName | kTotalBalance | kListIDList | kCustomFields |
                                  kWholeDaysOnline | kContinueOnError},
    { 9, "CustomerType",    List},
    {11, "Employee",        List, kNames | kWholeDaysOnline},
    {15, "Item",            List, kNames | kEntityName | kCustomFields | kWholeDaysOnline},
    {20, "PaymentMethod",   List, kNames},
    {28, "SalesTaxCode",    List},
    {32, "Vendor",          List, kNames | kTotalBalance},
    {34, "StandardTerms",   List},
    {36, "DateDrivenTerms", List},

    { 5, "Check",           Transaction, kEntityName | kAccountName | kRefNumberAsPart},
    { 7, "CreditMemo",      Transaction, kSaleFilters},
    {14, "Invoice",         Transaction, kSaleFilters | kAccountName | kRefNumbers | kPaidStatus | kListIDList |
                                         kCustomFields},
    {17, "JournalEntry",    Transaction, kTransactionDates | kEntityName | kAccountName},
    {24, "ReceivePayment",  Transaction, kTransactionDates | kEntityName | kEntityID | kAccountName | kAccountId},
    {26, "SalesReceipt",    Transaction, kSaleFilters | kAccountName | kRefNumbers},
    {30, "TimeTracking",    TimeEntries, kTransactionDates | kEntityName | kEntityID},

    {35, "TxnDeleted",      DeletedTransactions},
    {37, "Transaction",     Register},
    {38, "ListDeleted",     DeletedListRecords},
});
// clang-format on

/// Writes the filters into a query. Many are alternatives of one choice, of which the one written last stands, so the
/// order of the steps decides which filter wins.
struct FilterWriter {
    const SearchRequestBuilder& builder;
    const SearchFilters& filters;
    bool isOnlineEdition;
    qbxml::Element query;

    bool Has(Trait trait) const { return (builder.traits & trait) != 0; }

    void Write() const {
        switch (builder.family) {
            case List:
                WriteListFilters();
                break;
            case Transaction:
                if (!isOnlineEdition) query.Set("IncludeLineItems", !Has(kGetListItems) || filters.GetListItems);
                WriteTransactionFilters(query["EntityFilter"]);
                break;
            case TimeEntries:
                WriteTransactionFilters(query["TimeTrackingEntityFilter"]);
                break;
            case Register:
                WriteRegisterFilters();
                break;
            case DeletedTransactions:
                WriteDeletedFilters("TxnDelType", qbxml::kTxnDelTypes, filters.DelTransType);
                break;
            case DeletedListRecords:
                WriteDeletedFilters("ListDelType", qbxml::kListDelTypes, filters.DelItemType);
                break;
        }
        AppendAll("IncludeRetElement", filters.Ret);
        if (Has(kCustomFields)) AskForCustomFields(query);
    }

    void WriteListFilters() const {
        if (!Has(kListIDList) || filters.ListIDList.Count() == 0) {
            query.Set("ActiveStatus", qbxml::kActiveStatuses, filters.ActiveStatus);
        }
        if (Has(kWholeDaysOnline) && isOnlineEdition) {
            query.SetDayIfDate("FromModifiedDate", filters.ModifiedDate.Start);
            query.SetDayIfDate("ToModifiedDate", filters.ModifiedDate.End);
        } else {
            WriteDates(query, "ModifiedDate", filters.ModifiedDate);
        }
        if (Has(kEntityName)) query.SetIfAny("FullName", filters.EntityName);
        if (Has(kNames)) WriteTextFilter("Name", filters.Name);
        if (Has(kTotalBalance)) {
            WriteBalanceBound(u"LessThanEqual", filters.TotalBalanceMaximum);
            WriteBalanceBound(u"GreaterThanEqual", filters.TotalBalanceMinimum);
        }
        if (Has(kListIDList)) AppendAll("ListID", filters.ListIDList);
    }

    void WriteTransactionFilters(qbxml::Element entity) const {
        WriteDates(query["ModifiedDateRangeFilter"], "ModifiedDate", filters.ModifiedDate);
        if (Has(kTransactionDates)) WriteDates(query["TxnDateRangeFilter"], "TxnDate", filters.TransactionDate);
        if (Has(kRefNumbers)) {
            query.SetIfAny("RefNumber", filters.RefNumber);
            WriteTextFilter("RefNumber", filters.RefNumbers);
        }
        if (Has(kEntityName)) entity.SetIfAny("FullName", filters.EntityName);
        if (Has(kEntityID)) entity.SetIfAny("ListID", filters.EntityID);
        if (Has(kAccountName)) query["AccountFilter"].SetIfAny("FullName", filters.AccountName);
        if (Has(kAccountId)) query["AccountFilter"].SetIfAny("ListID", filters.AccountId);
        if (Has(kRefNumberAsPart)) WriteMatch("RefNumber", u"Contains", filters.RefNumber);
        if (Has(kPaidStatus) && filters.PaidStatus != 0)
            query.Set("PaidStatus", qbxml::kPaidStatuses, filters.PaidStatus);
        if (Has(kListIDList)) AppendAll("TxnID", filters.ListIDList);
    }

    void WriteRegisterFilters() const {
        WriteDates(query["TransactionDateRangeFilter"], "TxnDate", filters.TransactionDate);
        WriteDates(query["TransactionModifiedDateRangeFilter"], "ModifiedDate", filters.ModifiedDate);
        query["TransactionTypeFilter"].SetIfNamed("TxnTypeFilter", qbxml::kTxnTypeFilters, filters.TransactionType);
        query.Set("TransactionDetailLevelFilter", qbxml::kDetailLevels, filters.TransDetailLevel);
    }

    void WriteDeletedFilters(std::string_view typeElement, qbxml::Enumeration types, std::int32_t type) const {
        WriteDates(query["DeletedDateRangeFilter"], "DeletedDate", filters.TransactionDate);
        query.SetIfNamed(typeElement, types, type);
    }

    static void WriteDates(qbxml::Element range, const std::string& subject, const DateRange& dates) {
        range.SetIfDate("From" + subject, dates.Start);
        range.SetIfDate("To" + subject, dates.End);
    }

    void WriteTextFilter(const std::string& subject, const TextFilter& filter) const {
        WriteMatch(subject, u"Contains", filter.Contains);
        WriteMatch(subject, u"EndsWith", filter.EndsWith);
        WriteMatch(subject, u"StartsWith", filter.StartsWith);
        const qbxml::Element range = query[subject + "RangeFilter"];
        range.SetIfAny("From" + subject, filter.RangeStart);
        range.SetIfAny("To" + subject, filter.RangeEnd);
    }

    void WriteMatch(const std::string& subject, TextView criterion, TextView text) const {
        if (text.empty()) return;
        const qbxml::Element match = query[subject + "Filter"];
        match.Set("MatchCriterion", criterion);
        match.Set(subject, text);
    }

    void WriteBalanceBound(TextView comparison, double amount) const {
        const qbxml::Element bound = query["TotalBalanceFilter"];
        bound.SetIfPositive("Amount", amount);
        if (amount > 0) bound.Set("Operator", comparison);
    }

    void AppendAll(std::string_view name, const Lines<Text>& texts) const {
        for (const Text& text : texts.Counted()) query.Append(name, text);
    }
};

}  // namespace

const SearchRequestBuilder& SearchRequestBuilder::For(std::int32_t queryType) {
    const auto* found = std::ranges::find(kBuilders, queryType, &SearchRequestBuilder::queryType);
    if (found != kBuilders.end()) return *found;
    throw FrameError(Concat("This query type is not supported by this component: QueryType is ", queryType, "."));
}

qbxml::Request SearchRequestBuilder::Build(const SearchFilters& filters, const ConnectionSettings& connection) const {
    constexpr std::int16_t kFirstMajorWithMetaData = 4;
    qbxml::Request request(connection.Version(), std::string(kind) + "Query");
    const FilterWriter writer{*this, filters, connection.IsOnlineEdition(), request.Body()};
    if (connection.Version().major >= kFirstMajorWithMetaData && !writer.Has(kNoMetaData)) request.AskForMetaData();
    if (writer.Has(kContinueOnError)) request.ContinueOnError();
    writer.Write();
    return request;
}

}  // namespace quillmar
