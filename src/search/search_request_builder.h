#pragma once

#include <cstdint>
#include <string_view>

#include "frame/connection_settings.h"
#include "qbxml/request.h"
#include "search/search_filters.h"

namespace quillmar {

/// How the request of one of the 21 searches is made from a query's properties.
struct SearchRequestBuilder {
    /// Searches of one family write their filters alike.
    enum class Family { List, Transaction, TimeEntries, Register, DeletedTransactions, DeletedListRecords };

    std::int32_t queryType;
    std::string_view kind;  ///< As in "CustomerQueryRq".
    Family family;
    std::uint32_t traits = 0;  ///< What it does beyond what its whole family does.

    /// The builder for a `QueryType`; fails if there is none.
    static const SearchRequestBuilder& For(std::int32_t queryType);

    qbxml::Request Build(const SearchFilters& filters, const ConnectionSettings& connection) const;
};

}  // namespace quillmar
