// One object that is used for record after record, as in an import loop.

#include <gtest/gtest.h>

#include "dll/search_result.h"

namespace quillmar::test {
namespace {

/// The object's request without its line breaks. The relay's answer is empty, so that nothing is read over the object.
std::string RequestOf(const Object& object, const char* operation) {
    object.Call(operation);
    std::string request = object.Get("RequestXML");
    std::erase_if(request, [](char c) { return c == '\r' || c == '\n'; });
    return request;
}

TEST(Reuse, ANewNameOutdatesAnIdentifierFromAnAnswerButNotOneOfTheCallers) {
    const struct {
        std::string kind, operation, line, element, id, name;
    } references[] = {
        {"Invoice", "Update", "", "CustomerRef", "CustomerID", "CustomerName"},
        {"Vendor", "Update", "", "TermsRef", "TermsID", "TermsName"},
        {"Check", "Add", "ExpenseLineRet", "AccountRef", "ExpenseAccountId", "ExpenseAccountName"},
        {"ReceivePayment", "Add", "AppliedToTxnRet", "DiscountAccountRef", "AppliedToDiscountAccountID",
         "AppliedToDiscountAccountName"},
    };
    const LoopbackServer relay;
    for (const auto& [kind, operation, line, element, id, name] : references) {
        // The names are numbers, for a payment's discount account takes no other.
        const std::string oldID = Tagged("ListID", "old");
        const std::string reference = Tagged(element, oldID + Tagged("FullName", "1"));
        using Lets = std::vector<std::pair<std::string, std::string>>;
        const std::pair<Lets, std::string> cases[] = {
            {{{name, "2"}}, Tagged(element, Tagged("FullName", "2"))},
            {{{name, "1"}}, oldID},
            {{{name, "2"}, {name, "1"}}, oldID},
            {{{name, "2"}, {id, "old"}}, oldID},
            {{{id, "old"}, {name, "2"}}, oldID},
        };
        const Object object(kind);
        Connect(object, relay);
        object.Let("SearchResultXML", SearchResult(kind, line.empty() ? reference : Tagged(line, reference)));
        for (const auto& [lets, sent] : cases) {
            ASSERT_TRUE(object.Call("LoadFromSearchResultXML", 0));
            for (const auto& [property, value] : lets) {
                line.empty() ? object.Let(property, value) : object.Let(property, 0, value);
            }
            EXPECT_PRED2(Holds, RequestOf(object, operation.c_str()), sent);
            EXPECT_EQ(line.empty() ? object.Get(id) : object.Get(id, 0), "old");
        }
    }
}

TEST(Reuse, AnEmptiedNameLeavesTheIdentifierFromAnAnswer) {
    const LoopbackServer relay;
    const Object invoice("Invoice");
    Connect(invoice, relay);
    invoice.Let("SearchResultXML",
                SearchResult("Invoice", "<CustomerRef><ListID>old</ListID><FullName>Ann</FullName></CustomerRef>"));
    ASSERT_TRUE(invoice.Call("LoadFromSearchResultXML", 0));

    invoice.Let("CustomerName", "");

    EXPECT_PRED2(Holds, RequestOf(invoice, "Update"), "<CustomerRef><ListID>old</ListID></CustomerRef>");
}

TEST(Reuse, ATransactionDateThatIsNoDateFailsAndABlankOneIsLeftOut) {
    for (const std::string kind : {"Check", "JournalEntry", "ReceivePayment"}) {
        const LoopbackServer relay;
        const Object object(kind);
        Connect(object, relay);

        object.Let("TransactionDate", "soon");
        EXPECT_FALSE(object.Call("Add"));
        EXPECT_EQ(object.Get("LastError"),
                  R"(The value of TxnDate cannot be sent: the TransactionDate "soon" is no date.)");
        EXPECT_TRUE(kind == "JournalEntry" || object.Get("GenAddXML") == "Error");
        EXPECT_EQ(relay.RequestCount(), 0);

        object.Let("TransactionDate", "  ");
        EXPECT_FALSE(Holds(RequestOf(object, "Add"), "TxnDate"));
        EXPECT_EQ(relay.RequestCount(), 1);
    }
}

/// Gives the user a time format that does not read back, for the length of a test.
class OddTimeFormat : public testing::Test {
    void SetUp() override {
        ASSERT_TRUE(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, usual_, std::size(usual_)));
        ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, L"HH 'h' mm 'min' ss 's'"));
    }

    void TearDown() override { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STIMEFORMAT, usual_); }

    wchar_t usual_[80] = {};
};

TEST_F(OddTimeFormat, OnlyTheTransactionDateThatAnObjectStartsWithCountsAsBlank) {
    for (const std::string kind : {"Check", "ReceivePayment"}) {
        const LoopbackServer relay;
        const Object object(kind);
        Connect(object, relay);

        EXPECT_FALSE(Holds(RequestOf(object, "Add"), "TxnDate"));
        EXPECT_EQ(relay.RequestCount(), 1) << object.Get("LastError");

        object.Let("TransactionDate", "8/9/2015 09 h 05 min 30 s");
        EXPECT_EQ(object.Get("GenAddXML"), "Error");
    }
}

}  // namespace
}  // namespace quillmar::test
