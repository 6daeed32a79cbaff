/*
 * Runs a search and keeps its answer as text with a count of the records. `QueryType` picks the
 * builder, which makes the request from the query itself and names the record list to count.
 */
#include "search/query.h"

#include "search/search_request_builder.h"

namespace quillmar {

Query::Query() {
    constexpr std::int16_t kActiveAndInactive = 2;
    Reset();
    ResultId.Recreate(0);
    ActiveStatus = kActiveAndInactive;
}

bool Query::Search() {
    return Attempt([&] {
        CheckConnection();
        const SearchRequestBuilder& builder = SearchRequestBuilder::For(QueryType);
        const qbxml::ResponseSet answer = SendRequest(builder.Build(*this, *this));
        ResponseStatusCheck(answer.First());
        ResponseXML = ResultXML = answer.XML();
        const bool hasRecords = answer.HasRecordList(builder.kind);
        ResultCount = hasRecords ? static_cast<std::int32_t>(answer.RecordList(builder.kind).size()) : 0;
    });
}

bool Query::Reset() {
    // Assigns only the `ClearedFilters` part, so filters outside it keep their values.
    static_cast<ClearedFilters&>(*this) = {};
    ResultXML = {};
    ResultCount = 0;
    Ret.Recreate(0);
    return false;
}

}  // namespace quillmar
