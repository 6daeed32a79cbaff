#pragma once

#include <string>

#include "dll/loopback_server.h"
#include "dll/object.h"

namespace quillmar::test {

/// An element with its content.
inline std::string Tagged(const std::string& name, const std::string& content) {
    return '<' + name + '>' + content + "</" + name + '>';
}

/// A whole answer around its responses.
inline std::string AnswerWith(const std::string& responses) {
    return "<?xml version=\"1.0\" ?>\r\n<QBXML><QBXMLMsgsRs>" + responses + "</QBXMLMsgsRs></QBXML>";
}

/// An answer with one response, such as "CustomerQueryRs", that reports success.
inline std::string Success(const std::string& response, const std::string& records) {
    return AnswerWith("<" + response + R"( statusCode="0" statusSeverity="Info">)" + records + "</" + response + ">");
}

/// A customer whose identifier is "ID of" its name.
inline std::string CustomerRet(const std::string& name, const std::string& balance = "12.50") {
    return "<CustomerRet><ListID>ID of " + name + "</ListID><EditSequence>7</EditSequence><Name>" + name +
           "</Name><Balance>" + balance + "</Balance></CustomerRet>";
}

inline std::string CustomerFound(const std::string& name) { return Success("CustomerQueryRs", CustomerRet(name)); }

/// Points the object at a relay on this machine. Further settings begin with a blank.
inline void Connect(const Object& object, const LoopbackServer& relay, const std::string& further = "") {
    object.Let("QBConnectionString",
               "HOST=127.0.0.1 PORT=" + std::to_string(relay.Port()) + " QBXMLVERSION=13.0" + further);
}

/// Whether the text holds the part, for `EXPECT_PRED2`.
inline bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace quillmar::test
