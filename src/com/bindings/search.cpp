/*
 * Ties the query object and the two deleted-record objects to their COM interfaces. The class
 * bodies are lists of macros that pair a COM member with a field, which may have another name or
 * lie deeper in the record. SearchClasses then offers the three classes to ForEachClass, through
 * which the DLL both creates and registers them.
 */
#include "com/bindings/binding.h"
#include "search/deleted_record.h"
#include "search/query.h"

namespace quillmar::com {
namespace {

// Pastes the prefix into five member names and binds them to the parts of one filter. Prefix and
// filter may differ: with RefNumber and RefNumbers, RefNumberContains reaches RefNumbers.Contains,
// while the plain RefNumber property stays bound to a field of its own.
#define TEXT_FILTER_PROPERTIES(Prefix, filter)              \
    PROPERTY(String, Prefix##Contains, filter.Contains)     \
    PROPERTY(String, Prefix##EndsWith, filter.EndsWith)     \
    PROPERTY(String, Prefix##StartsWith, filter.StartsWith) \
    PROPERTY(String, Prefix##RangeStart, filter.RangeStart) \
    PROPERTY(String, Prefix##RangeEnd, filter.RangeEnd)

class QueryBinding final : public Binding<_Query, Query> {
public:
    OPERATION(Search)
    OPERATION(Reset)
    GET(String, QBEntityXML, record.QBEntityXML)
    GET(String, ResultXML, record.ResultXML)
    GET(Long, ResultCount, record.ResultCount)
    GET_AT(String, ResultId, record.ResultId.At(index))

    PROPERTY(QueryTypes, QueryType, QueryType)
    PROPERTY(String, AccountName, AccountName)
    PROPERTY(String, AccountId, AccountId)
    PROPERTY(Integer, ActiveStatus, ActiveStatus)
    PROPERTY(String, EntityName, EntityName)
    PROPERTY(String, EntityID, EntityID)
    PROPERTY(Boolean, IncludeLineItems, IncludeLineItems)
    PROPERTY(Boolean, IncludeLinkedTxns, IncludeLinkedTxns)
    PROPERTY(ItemTypes, itemtype, itemtype)
    PROPERTY(Long, MaxResults, MaxResults)
    PROPERTY(String, ModifiedDateStart, ModifiedDate.Start)
    PROPERTY(String, ModifiedDateEnd, ModifiedDate.End)
    TEXT_FILTER_PROPERTIES(Name, Name)
    PROPERTY(PaidStatuses, PaidStatus, PaidStatus)
    PROPERTY(String, RefNumber, RefNumber)
    TEXT_FILTER_PROPERTIES(RefNumber, RefNumbers)
    PROPERTY(Double, TotalBalanceMaximum, TotalBalanceMaximum)
    PROPERTY(Double, TotalBalanceMinimum, TotalBalanceMinimum)
    PROPERTY(String, TransactionDateStart, TransactionDate.Start)
    PROPERTY(String, TransactionDateEnd, TransactionDate.End)
    PROPERTY(Boolean, GetListItems, GetListItems)
    PROPERTY(DelTransTypes, DelTransType, DelTransType)
    TEXT_LIST_PROPERTIES(Ret, RetListCount)
    TEXT_LIST_PROPERTIES(ListIDList, ListIDListCount)
    PROPERTY(TranasctionTypes, TransactionType, TransactionType)
    PROPERTY(TransactionDetailLevelFilterType, TransDetailLevel, TransDetailLevel)
    PROPERTY(DeletedItemTypes, DelItemType, DelItemType)

private:
    void Respell(Prompt& prompt) const override { prompt.Depart({{.members = "ResultId", .word = "qry"}}); }
};

// One template serves both kinds because their records share these two fields; any Record put here
// must have both. What else they offer comes from SearchResultBinding.
template <class Interface, class Record>
class DeletedRecordBinding final : public SearchResultBinding<Interface, Record> {
public:
    GET(String, CreatedDate, record.CreatedDate)
    GET(String, DeletedDate, record.DeletedDate)
};

using DeletedTransBinding = DeletedRecordBinding<_DeletedTrans, DeletedTrans>;
using DeletedItemBinding = DeletedRecordBinding<_DeletedItem, DeletedItem>;

}  // namespace

// The array is static because the span only points into it, and a class factory keeps a reference
// to its entry long after this call has returned.
std::span<const ComClass> SearchClasses() {
    static constexpr std::array kClasses = {
        CREATABLE(Query),
        CREATABLE(DeletedTrans),
        CREATABLE(DeletedItem),
    };
    return kClasses;
}

}  // namespace quillmar::com
