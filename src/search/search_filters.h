#pragma once

#include "frame/lines.h"

namespace quillmar {

/// The ways of searching by a name or by a reference number.
struct TextFilter {
    Text Contains;
    Text EndsWith;
    Text StartsWith;
    Text RangeStart;
    Text RangeEnd;
};

/// Two dates as text in the user's locale. A text that is no date sets no bound.
struct DateRange {
    Text Start;
    Text End;
};

/// The properties of a query that `Reset` clears.
struct ClearedFilters {
    std::int32_t QueryType = 0;
    std::int16_t ActiveStatus = 0;
    std::int32_t PaidStatus = 0;
    Text AccountName;
    Text EntityName;
    Text RefNumber;
    TextFilter Name;
    TextFilter RefNumbers;
    DateRange ModifiedDate;
    DateRange TransactionDate;
    double TotalBalanceMaximum = 0;
    double TotalBalanceMinimum = 0;
    Lines<Text> Ret;  ///< The elements that the records are to carry; with none, they carry all.

    // These are only held for the caller: no search reads them.
    bool IncludeLineItems = false;
    bool IncludeLinkedTxns = false;
    std::int32_t itemtype = 0;
    std::int32_t MaxResults = 0;
};

/// All that says what a query searches for.
struct SearchFilters : ClearedFilters {
    static constexpr std::int32_t kSummaryOnly = 1;

    Text AccountId;
    Text EntityID;
    Lines<Text> ListIDList;
    bool GetListItems = true;
    std::int32_t TransactionType = 0;
    std::int32_t TransDetailLevel = kSummaryOnly;
    std::int32_t DelTransType = 0;
    std::int32_t DelItemType = 0;
};

}  // namespace quillmar
