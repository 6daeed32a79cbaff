#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "support/fake_platform.h"

/// Lets tests spell requests and answers as outlines: `CustomerRet{ListID=80-1 Name='Ann Lee' BillAddress{City=Oslo}}`.
/// A value stands in apostrophes if it holds a blank or a brace, and an empty element is `Fax=`.
namespace quillmar::test {

/// The text in UTF-8, which GoogleTest can print and match.
std::string Utf8(TextView text);

/// The XML that an outline stands for. Values are taken as they are, so they can hold references.
Text Xml(std::string_view outline);

/// One response, such as "CustomerQueryRs", with its status and the outline of its content.
Text Response(std::string_view name, std::string_view outline = "", int code = 0, std::string_view severity = "Info",
              std::string_view message = "Status OK");

/// The document around one or more responses.
Text AnswerOf(TextView responses);

/// The outline of the requests in a qbXML document.
std::string Outline(TextView requestXML);

/// Gives each test a fresh stand-in for Windows.
class Exchange : public testing::Test {
protected:
    Exchange() { Fake() = {}; }

    /// Has the next request answered with success and this content.
    static void WillAnswer(std::string_view response, std::string_view outline = "") {
        Fake().answers.push_back(AnswerOf(Response(response, outline)));
    }

    /// Has the next request answered with an error.
    static void WillRefuse(std::string_view response, std::string_view message) {
        Fake().answers.push_back(AnswerOf(Response(response, "", 3100, "Error", message)));
    }

    /// Loads the record that is outlined, such as `VendorRet{...}`, from a search result with that response.
    template <class Record>
    static void LoadFromSearch(Record& record, std::string_view response, std::string_view outline) {
        record.SetSearchResultXML(AnswerOf(Response(response, outline)));
        ASSERT_TRUE(record.LoadFromSearchResultXML(0)) << Utf8(record.LastError);
    }
};

}  // namespace quillmar::test
