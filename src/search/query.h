#pragma once

#include "frame/qb_entity.h"
#include "search/search_filters.h"

namespace quillmar {

/// Searches the records of one kind. Its result is a text from which the record classes load.
class Query : public QBEntity, public SearchFilters {
public:
    Query();

    SharedText ResultXML;
    std::int32_t ResultCount = 0;
    Slots<Text> ResultId;  ///< Nothing fills it: it has one empty slot.

    /// Runs the search that `QueryType` names. If that fails, the result of the last one stays.
    bool Search();

    /// Clears the result and most filters. It always gives false, and callers know that it does.
    bool Reset();
};

}  // namespace quillmar
