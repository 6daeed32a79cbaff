/*
 * Tests how a DLL object talks to its relay, with a `LoopbackServer` in the relay's place. Each
 * test sets an answer, connects the object through its connection string, loads a record and then
 * checks the request that arrived, the properties or `LastError`. The `HostileRelay` tests start
 * from a loaded customer and send unusable answers: each must fail with its reason, leak no
 * secret, leave the customer as it was and let the next good answer through.
 */
#include <vector>

#include <gtest/gtest.h>

#include "dll/relay.h"

namespace quillmar::test {
namespace {

class RelayRoad : public testing::Test {
protected:
    LoopbackServer relay;
    const Object customer{"Customer"};
};

TEST_F(RelayRoad, PostsTheRecordInUtf8AndReadsTheAnswer) {
    const std::string name = "Müller 株式会社 𝄞";
    relay.Serve({.body = CustomerFound(name)});
    Connect(customer, relay, R"( USER=Zoë PASSWORD=pä€ APPLICATIONNAME=Till COMPANYFILE=C:\Books.qbw)");

    ASSERT_TRUE(customer.Call("LoadByName", name)) << customer.Get("LastError");

    LoopbackServer::Request request = relay.LastRequest();
    EXPECT_EQ(relay.RequestCount(), 1);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/");
    EXPECT_EQ(request.headers["content-type"], "application/x-qbxml");
    // Without a crypt key the body is plain: user, password, application and company file, each
    // behind a bar, then another bar and the request's XML.
    EXPECT_EQ(request.body, R"(|Zoë|pä€|Till|C:\Books.qbw|)" + customer.Get("RequestXML"));
    EXPECT_PRED2(Holds, request.body, "<CustomerQueryRq");
    EXPECT_EQ(customer.Get("CustomerName"), name);
    // The answer says "12.50"; the property gives the amount without the closing zero.
    EXPECT_EQ(customer.Get("Balance"), "12.5");
    EXPECT_EQ(customer.Get("ResponseXML"), CustomerFound(name));
}

TEST_F(RelayRoad, WrapsEachFieldUnderACryptKey) {
    relay.Serve({.body = CustomerFound("Ada")});
    // The user's name contains the bar that separates the fields, which the wrapping has to keep
    // apart from a real separator.
    Connect(customer, relay, " USER=a|b CRYPTKEY=key");

    ASSERT_TRUE(customer.Call("Load", "1")) << customer.Get("LastError");

    const auto field = [](const std::string& text) {
        return "|<container>\r\n<![CDATA[" + text + "]]>\r\n</container>";
    };
    // Password, application and company file are not set, yet each still takes its place as an
    // empty field.
    EXPECT_EQ(relay.LastRequest().body,
              field("a|b") + field("") + field("") + field("") + field(customer.Get("RequestXML")));
    EXPECT_EQ(customer.Get("CustomerName"), "Ada");
}

TEST_F(RelayRoad, GoesByTheTextWhateverTheStatusAndTheType) {
    Connect(customer, relay);
    for (const std::string status : {"202 Accepted", "404 Not Found", "500 Internal Server Error"}) {
        // The status is part of the name, so a customer left over from the round before cannot
        // pass for the new one.
        relay.Serve({.body = CustomerFound("Zoë " + status), .status = status, .contentType = "application/x-qbxml"});
        EXPECT_TRUE(customer.Call("Load", "1")) << customer.Get("LastError");
        EXPECT_EQ(customer.Get("CustomerName"), "Zoë " + status);
    }
}

TEST_F(RelayRoad, CarriesLargeTextsBothWays) {
    // A million characters do not fit into one buffer of 16384 bytes, so the server needs at least
    // 62 receives for the request.
    const std::string name(1'000'000, 'n');
    relay.Serve({.body = CustomerFound(name)});
    Connect(customer, relay);

    ASSERT_TRUE(customer.Call("LoadByName", name)) << customer.Get("LastError");

    EXPECT_TRUE(Holds(relay.LastRequest().body, name + "</FullName>"));
    // Compares inside `EXPECT_TRUE`, so that a failure does not print both texts of a million
    // characters.
    EXPECT_TRUE(customer.Get("CustomerName") == name);
}

const std::string kPassword = "open-sesame";
const std::string kTicket = "TGT-77-abcdef";

/// Begins with a loaded customer, which no failure may change.
class HostileRelay : public RelayRoad {
protected:
    void SetUp() override {
        Connect(customer, relay, " PASSWORD=" + kPassword + " QBOEKEY=" + kTicket);
        ExpectRecovery();
    }

    // Asks for record 2 and expects the whole failure contract: the call returns False, the error
    // holds the reason but neither secret and stays short, and the customer is still Ada.
    void ExpectFailure(const std::string& reason) const {
        EXPECT_FALSE(customer.Call("Load", "2"));
        const std::string error = customer.Get("LastError");
        EXPECT_PRED2(Holds, error, reason);
        EXPECT_FALSE(Holds(error, kPassword) || Holds(error, kTicket)) << error;
        EXPECT_LT(error.size(), 500U);
        EXPECT_EQ(customer.Get("RefID") + ", " + customer.Get("CustomerName") + ", " + customer.Get("Balance"),
                  "ID of Ada, Ada, 12.5");
    }

    void ExpectRecovery() {
        relay.Serve({.body = CustomerFound("Ada")});
        EXPECT_TRUE(customer.Call("Load", "1"));
        EXPECT_EQ(customer.Get("LastError"), "");
    }

    // Differs from Ada in name, identifier and balance, so any part of a refused answer that
    // reached the customer would show.
    const std::string other = Success("CustomerQueryRs", CustomerRet("Eve", "99.00"));
};

// A depth of 2 gives "<a><a></a></a>".
std::string Nested(int depth) {
    std::string text;
    for (const char* tag : {"<a>", "</a>"}) {
        for (int i = 0; i < depth; ++i) text += tag;
    }
    return text;
}

TEST_F(HostileRelay, AnAddressThatLeadsNowhereIsNamed) {
    // The temporary server is gone at the end of this statement, which leaves a port number that
    // had been free and on which it no longer listens.
    const int closedPort = LoopbackServer().Port();
    for (const auto& [port, reason] : {std::pair{closedPort, "cannot be reached"}, {-1, "0x80070057"}}) {
        customer.Let("QBRemoteHostPort", port);
        ExpectFailure("The request to http://127.0.0.1:" + std::to_string(port) + " failed: ");
        EXPECT_PRED2(Holds, customer.Get("LastError"), reason);
        customer.Let("QBRemoteHostPort", relay.Port());
        ExpectRecovery();
    }
}

TEST_F(HostileRelay, ABadAnswerFailsWithItsReasonAndIsNotAskedForAgain) {
    const std::string secrets = kPassword + " " + kTicket;
    // Pairs each answer with a text that `LastError` must hold. A body that is announced but never
    // arrives "is empty", whereas one announced with length 0 arrives complete and is "no qbXML
    // answer". With `cutAfter`, even a single missing byte "ends too early".
    const std::vector<std::pair<LoopbackServer::Answer, std::string>> cases = {
        {{.body = "", .isSilent = true}, "is empty"},
        {{.body = other, .cutAfter = 0}, "is empty"},
        {{.body = other, .cutAfter = other.size() / 2}, "ends too early"},
        {{.body = other, .cutAfter = other.size() - 1}, "ends too early"},
        {{.body = ""}, "no qbXML answer"},
        {{.body = "<html><h1>Bad Gateway</h1></html>", .status = "502 Bad Gateway", .contentType = "text/html"},
         "<h1>Bad Gateway</h1>"},
        {{.body = "error: the company file is locked"}, "error: the company file is locked"},
        {{.body = std::string("\x89PNG\0\xFF\xFE", 7), .contentType = "image/png"}, "no qbXML answer"},
        {{.body = Success("VendorQueryRs", CustomerRet("Eve"))}, "of another kind"},
        {{.body = AnswerWith("<CustomerQueryRs>" + CustomerRet("Eve") + "</CustomerQueryRs>")}, "without a status"},
        {{.body = AnswerWith("")}, "no response"},
        {{.body = Success("CustomerQueryRs", CustomerRet("Eve") + Nested(200'000))}, "nested too deeply"},
        {{.body = "ERROR in " + secrets}, "ERROR in *** ***"},
        {{.body = "Unknown: " + secrets}, "Unknown: *** ***"},
        {{.body = "Unknown: &#111;pen-sesame TGT-77-&#x61;bcdef"}, "Unknown: *** ***"},
        {{.body = AnswerWith(R"(<CustomerQueryRs statusCode="3260" statusSeverity="Error" statusMessage="Denied: )" +
                             secrets + "\"/>")},
         "Denied: *** ***"},
    };
    for (const auto& [answer, reason] : cases) {
        // Shortened because the deeply nested answer alone has 200,000 times 7 characters.
        SCOPED_TRACE(answer.body.substr(0, 120));
        const int before = relay.RequestCount();
        relay.Serve(answer);
        ExpectFailure(reason);
        // One more request and no second: a bad answer must not lead to another attempt.
        EXPECT_EQ(relay.RequestCount(), before + 1);
        ExpectRecovery();
    }
}

TEST_F(RelayRoad, MasksASecretThatComesBackEscaped) {
    // Pairs a secret with the form in which the answer repeats it: with named, decimal or
    // hexadecimal character references, or with some characters left as they are.
    const std::pair<std::string, std::string> echoes[] = {
        {"p&ssw<rd99", "p&amp;ssw&lt;rd99"},
        {"p&ssw<rd99", "p&#38;ssw&#x3C;rd99"},
        {"a<b>c", "a&lt;b>c"},
        {"pä𝄞word", "p&auml;&#119070;word"},
        {"key&", "key&amp;"},
        {"a&amp;b", "a&amp;b"},
        {"Tr0ub4dor-3xyzzy", "&#84;r0ub4dor-3xyzzy"},
        {"Tr0ub4dor-3xyzzy", "T&#x72;0ub4dor&#45;3xyz&#X7A;y"},
        {"Tr0ub", "&#84;&#x72;&#48;&#x75;&#98;"},
    };
    for (const auto& [secret, echo] : echoes) {
        for (const std::string key : {" PASSWORD=", " QBOEKEY="}) {
            // A new object for each round, so that no secret or error of an earlier one remains.
            const Object term("Term");
            Connect(term, relay, key + secret);
            relay.Serve({.body = "ERROR &lt;" + echo + "&gt;"});
            EXPECT_FALSE(term.Call("Load", "1"));
            // Just the secret gives way to the stars; the escaped brackets around it must come
            // back exactly as they were sent.
            EXPECT_EQ(term.Get("LastError"), "ERROR &lt;***&gt;") << key << secret;
        }
    }
}

TEST_F(HostileRelay, AnAnswerThatEndsAtAnyPointIsRefused) {
    for (std::size_t length = 0; length < other.size(); ++length) {
        SCOPED_TRACE(length);
        // The announced length fits the shortened text, so the transfer itself looks complete and
        // the cut shows in the content alone. `cutAfter` tests the opposite case.
        relay.Serve({.body = other.substr(0, length)});
        ExpectFailure("no qbXML answer");
    }
    ExpectRecovery();
}

TEST_F(HostileRelay, AnExternalEntityIsNotFetched) {
    // Stands where the entity points. Its request count reveals any attempt to fetch the entity.
    const LoopbackServer elsewhere;
    const std::string address = "http://127.0.0.1:" + std::to_string(elsewhere.Port()) + "/";
    std::string answer = CustomerFound("&far;");
    // The declaration goes between the XML declaration and the root element, where XML allows a
    // document type.
    answer.insert(answer.find("<QBXML>"), "<!DOCTYPE QBXML [<!ENTITY far SYSTEM \"" + address + "\">]>");
    relay.Serve({.body = answer});

    ExpectFailure("document type");

    EXPECT_EQ(elsewhere.RequestCount(), 0);
    ExpectRecovery();
}

}  // namespace
}  // namespace quillmar::test
