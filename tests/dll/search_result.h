#pragma once

#include <string>

namespace quillmar::test {

/// The answer to a search that found one record of the kind, such as "Invoice".
inline std::string SearchResult(const std::string& kind, const std::string& fields) {
    const std::string record = '<' + kind + "Ret>" + fields + "</" + kind + "Ret>";
    return "<QBXML><QBXMLMsgsRs><" + kind + "QueryRs statusCode='0'>" + record + "</" + kind +
           "QueryRs></QBXMLMsgsRs></QBXML>";
}

}  // namespace quillmar::test
