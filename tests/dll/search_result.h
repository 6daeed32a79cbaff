#pragma once

#include <string>

#include "dll/relay.h"

namespace quillmar::test {

/// The answer to a search that found one record of the kind, such as "Invoice".
inline std::string SearchResult(const std::string& kind, const std::string& fields) {
    return Success(kind + "QueryRs", Tagged(kind + "Ret", fields));
}

}  // namespace quillmar::test
