/*
 * Exercises the connection settings, the exchange between a record and its peer, and the error
 * box, with a fake platform in place of the network. The connection-string tests work on bare
 * settings, while the frame tests put a connection string on one PaymentMethod, queue an answer in
 * Fake(), load, and then look at what was sent, LastError and the XML that was kept. The settings
 * choose the road: HOST and PORT lead to the relay, the online mode to the gateway, and neither to
 * the local one. Record and settings last for a whole test, so the later steps of a test build on
 * what the earlier ones left.
 */
#include "frame/accessor_error_box.h"
#include "lists/payment_method.h"
#include "support/exchange.h"

namespace quillmar::test {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// The settings that differ from those at creation.
std::string Changed(const ConnectionSettings& settings) {
    Text changed;
    // An entry is written only if the value differs from the initial one, which is empty unless
    // given; the port, the mode and the version have to pass theirs. Fresh settings therefore give
    // an empty string.
    const auto note = [&changed](std::string_view name, TextView value, TextView initial = u"") {
        if (value != initial) changed += Concat(changed.empty() ? "" : " ", name, ":", value);
    };
    note("host", settings.RemoteHost);
    note("port", Concat(settings.RemotePort), u"0");
    note("user", settings.User);
    note("password", settings.Password);
    note("application", settings.ApplicationName);
    note("file", settings.CompanyFile);
    note("key", settings.CryptKey);
    note("version", settings.QBXMlversion, u"1.1");
    note("appId", settings.OnlineAppId);
    note("ticket", settings.OnlineTicket);
    note("mode", Concat(settings.QBConnMode), u"0");
    return Utf8(changed);
}

// Parts are stored from left to right as they are read, so a malformed one throws but leaves those
// before it in place: "HOST=a PORT=80x USER=u" keeps the host and does not get to the user.
TEST(ConnectionStringTest, StoresEachPartUpToTheFirstMalformedOne) {
    // Keys match in either case, and of a repeated key the last wins. Double quotes are dropped
    // everywhere but single ones only from a value, so 'USER'=x names no known key and is passed
    // over. Quotes do not protect a blank: the quoted file name ends at "C:\My". An empty part is
    // malformed, whether from a doubled, leading or trailing blank or from a bare pair of quotes,
    // and so is a known key without an equals sign.
    const struct {
        TextView text;
        std::string_view stored;
        bool fails = false;
    } cases[] = {
        {u"HOST=h PORT=80 USER=u PASSWORD=p APPLICATIONNAME=a COMPANYFILE=f CRYPTKEY=k QBXMLVERSION=x QBOEAPPID=i "
         u"QBOEKEY=t",
         "host:h port:80 user:u password:p application:a file:f key:k version:x appId:i ticket:t"},
        {u"", ""},
        {u"host=AbC Port='-1'", "host:AbC port:-1"},
        {u"FOO FOO=1 =x 'USER'=x HOST=a", "host:a"},
        {u"USER=a USER=b=c", "user:b"},
        {u"\"US\"ER='b'o\"b'", "user:bob"},
        {u"COMPANYFILE=\"C:\\My Books.qbw\"", "file:C:\\My"},
        {u"HOST=a  PORT=1", "host:a", true},
        {u"HOST=a ", "host:a", true},
        {u" HOST=a", "", true},
        {u"HOST=a \"\" USER=u", "host:a", true},
        {u"HOST=a USER PORT=1", "host:a", true},
        {u"HOST=a PORT=80x USER=u", "host:a", true},
        {u"PORT=", "", true},
        {u"PORT=2147483648", "", true},
    };
    for (const auto& [text, stored, fails] : cases) {
        SCOPED_TRACE(Utf8(text));
        ConnectionSettings settings;
        if (fails) {
            EXPECT_THROW(settings.SetConnectionString(text), FrameError);
        } else {
            settings.SetConnectionString(text);
        }
        EXPECT_EQ(Changed(settings), stored);
        // The text is kept whole even when parsing it has thrown.
        EXPECT_EQ(settings.QBConnectionString, text);
    }
}

// The second string works on top of the first: its empty HOST clears the host, PORT is
// overwritten, and the user, which it does not mention, stays.
TEST(ConnectionStringTest, LeavesAloneWhatItDoesNotName) {
    ConnectionSettings settings;
    settings.SetConnectionString(u"HOST=a PORT=1 USER=u");
    settings.SetConnectionString(u"HOST= PORT=2");
    EXPECT_EQ(Changed(settings), "port:2 user:u");
}

TEST(ConnectionStringTest, CountsItsPartsIn16Bits) {
    Text text = u"USER=u";
    // Adds 32767 parts to the first, which makes 32768 in all.
    for (int parts = 1; parts < 32'768; ++parts) text += u" x";
    ConnectionSettings settings;

    // With 32769 parts the last index would be 32768, one more than a signed 16-bit number holds,
    // and nothing is stored. The next check relies on that, since both calls share one settings
    // object.
    EXPECT_THROW(settings.SetConnectionString(text + u" x"), FrameError);
    EXPECT_EQ(Changed(settings), "");
    // Here the last index, 32767, still fits, so the user is stored, yet the call throws all the
    // same.
    EXPECT_THROW(settings.SetConnectionString(text), FrameError);
    EXPECT_EQ(Changed(settings), "user:u");
}

/// The frame, seen through the simplest of the record classes.
class FrameTest : public Exchange {
protected:
    // An outline of a record, with name=value for an element and braces around nested ones, which
    // Response turns into XML. The identifier is the one that LoadAnswered asks for.
    static constexpr std::string_view kCash = "PaymentMethodRet{ListID=80-1 Name=Cash}";

    static Text CashAnswer() { return AnswerOf(Response("PaymentMethodQueryRs", kCash)); }

    // Replaces the queue instead of adding to it, so an answer left over from a load that failed
    // before sending cannot be taken for the next one.
    bool LoadAnswered(Text answer) {
        Fake().answers = {std::move(answer)};
        return record.Load(u"80-1");
    }

    // The mode alone selects the gateway, so a HOST in the string has no say in where the request
    // goes.
    void UseGateway(TextView connectionString) {
        record.QBConnMode = kOnlineEditionMode;
        record.SetConnectionString(connectionString);
    }

    std::string LastError() const { return Utf8(record.LastError); }

    PaymentMethod record;
};

/// The request of `LoadAnswered` behind its prolog.
const std::string kMessageSet =
    "<QBXMLMsgsRq onError=\"stopOnError\">\r\n<PaymentMethodQueryRq requestID=\"0\">\r\n<ListID>80-1</ListID>\r\n"
    "</PaymentMethodQueryRq>\r\n</QBXMLMsgsRq>\r\n</QBXML>\r\n";

// Opens the QBXML element without closing it; the closing tag is at the end of kMessageSet. The
// signon for the gateway has to go between the two.
std::string Prolog(const std::string& version) {
    return "<?xml version=\"1.0\" ?>\r\n<?qbxml version=\"" + version + "\"?>\r\n<QBXML>\r\n";
}

// Inserts the text as it is, so a caller whose text holds "]]>" has to pass it already split.
std::string Contained(const std::string& text) { return "<container>\r\n<![CDATA[" + text + "]]>\r\n</container>"; }

// What is sent is a major and a minor number: 2.1.7 goes out as 2.1 and 7 as 7.0, while the
// setting keeps its own spelling. In mode 3 the versions 7 and 13.1 become 6.0 in the request and
// in the setting too, but 6.1 passes unchanged. Modes 0 and 4 have no such cap.
TEST_F(FrameTest, SendsTheVersionsNumbersAndCapsThemOnlyForTheOnlineEdition) {
    const struct {
        std::int32_t mode;
        TextView given;
        std::string sent;
        TextView kept;
    } cases[] = {
        {0, u"13.0", "13.0", u"13.0"}, {0, u"2.1.7", "2.1", u"2.1.7"}, {4, u"7", "7.0", u"7"},
        {3, u"13.1", "6.0", u"6.0"},   {3, u"7", "6.0", u"6.0"},       {3, u"6.1", "6.1", u"6.1"},
    };
    for (const auto& [mode, given, sent, kept] : cases) {
        record.QBConnMode = mode;
        // Has to be set anew for each case, because the cap writes its result back into this
        // field.
        record.QBXMlversion = given;
        EXPECT_TRUE(LoadAnswered(CashAnswer()));
        EXPECT_EQ(Utf8(record.RequestXML), Prolog(sent) + kMessageSet);
        EXPECT_EQ(record.QBXMlversion, kept);
    }
}

// A dot needs a number on both sides, and each number has to fit a signed 16-bit integer, so 32768
// overflows in either place. The last row is wrong twice and shows that the missing port is
// reported before the bad version.
TEST_F(FrameTest, BuildsNothingWhileTheSettingsAreBad) {
    const std::pair<TextView, std::string_view> cases[] = {
        {u"QBXMLVERSION=", "Type mismatch"},
        {u"QBXMLVERSION=1.", "Type mismatch"},
        {u"QBXMLVERSION=.5", "Type mismatch"},
        {u"QBXMLVERSION=32768", "Overflow"},
        {u"QBXMLVERSION=1.32768", "Overflow"},
        {u"QBXMLVERSION=abc HOST=h", "You must set the remote port value when specifying a remote host."},
    };
    for (const auto& [settings, error] : cases) {
        record.SetConnectionString(settings);
        EXPECT_FALSE(LoadAnswered(CashAnswer()));
        EXPECT_EQ(LastError(), error) << Utf8(settings);
    }
    // Nothing clears these between the cases, so a single request built or sent by one of them
    // would show here.
    EXPECT_EQ(Utf8(record.RequestXML), "");
    EXPECT_THAT(Fake().sent, IsEmpty());
}

// A PORT without a HOST does not lead to the relay, and on this road the key wraps nothing. The
// bar in the application name is harmless too, as the request is not joined with other fields. The
// answer is found in QBEntityXML alone.
TEST_F(FrameTest, TheLocalRoadTakesTheBareRequestAndLeavesResponseXMLAlone) {
    record.SetConnectionString(u"APPLICATIONNAME=Till|2 PORT=80 USER=u CRYPTKEY=k");

    ASSERT_TRUE(LoadAnswered(CashAnswer())) << LastError();

    const FakePlatform::Sent& sent = Fake().sent.at(0);
    EXPECT_EQ(sent.url, u"");
    EXPECT_EQ(Utf8(sent.body), Prolog("1.1") + kMessageSet);
    EXPECT_EQ(sent.applicationName, u"Till|2");
    EXPECT_EQ(sent.connectionType, platform::ConnectionType::Local);
    EXPECT_EQ(Utf8(record.ResponseXML), "");
    EXPECT_EQ(record.QBEntityXML.View(), CashAnswer());
}

// Bars divide the fields: an empty one first, then user, password, application, file and request.
// The ticket given as QBOEKEY is not among them, and the port goes into the URL unchecked, even as
// -1.
TEST_F(FrameTest, TheRelayGetsSixFieldsAndItsAnswerIsKeptAsItArrived) {
    record.SetConnectionString(u"HOST=h PORT=-1 USER=u PASSWORD=p&q APPLICATIONNAME=a COMPANYFILE=f QBOEKEY=t");

    ASSERT_TRUE(LoadAnswered(u"\r\n" + CashAnswer())) << LastError();

    EXPECT_EQ(Fake().sent.at(0).url, u"http://h:-1");
    EXPECT_EQ(Utf8(Fake().sent.at(0).body), "|u|p&q|a|f|" + Prolog("1.1") + kMessageSet);
    // The leading line break stays in ResponseXML, whereas QBEntityXML begins with the answer
    // proper.
    EXPECT_EQ(record.ResponseXML.View(), u"\r\n" + CashAnswer());
    EXPECT_EQ(record.QBEntityXML.View(), CashAnswer());
}

// A bar inside one of these values would push the fields behind it one place along, so the load
// fails before anything is sent. The message names the key but does not quote the value, which may
// be a password.
TEST_F(FrameTest, ABarInASettingMustNotShiftTheRelaysFields) {
    for (const std::string_view key : {"USER", "PASSWORD", "APPLICATIONNAME", "COMPANYFILE"}) {
        record.SetConnectionString(Concat("HOST=h PORT=80 ", key, "=left|right"));
        EXPECT_FALSE(LoadAnswered(CashAnswer()));
        EXPECT_THAT(LastError(), AllOf(HasSubstr(key), Not(HasSubstr("left")), Not(HasSubstr("right"))));
        // Empties the setting just tried, so that the next round can fail only because of its own
        // key. HOST and PORT stay as they are.
        record.SetConnectionString(Concat(key, "="));
    }
    EXPECT_THAT(Fake().sent, IsEmpty());

    // This uses the answer that the last refused load left in the queue.
    EXPECT_TRUE(record.LoadByName(u"Cash|Card")) << "The request is the last field, and may hold one.";
}

// With a key each field behind the first bar is wrapped, even the empty user, and a bar in the
// application name is then allowed. The password "p]]>q" would close its CDATA section too early,
// so it is split: "]]" ends one section and ">" begins the next.
TEST_F(FrameTest, ACryptKeyPutsEachFieldAndTheAnswerInAContainer) {
    record.SetConnectionString(u"HOST=h PORT=80 CRYPTKEY=k PASSWORD=p]]>q APPLICATIONNAME=a|b COMPANYFILE=f");

    ASSERT_TRUE(LoadAnswered(CashAnswer())) << LastError();

    EXPECT_EQ(Utf8(Fake().sent.at(0).body), "|" + Contained("") + "|" + Contained("p]]]]><![CDATA[>q") + "|" +
                                                Contained("a|b") + "|" + Contained("f") + "|" +
                                                Contained(Prolog("1.1") + kMessageSet));
    // The queued answer was bare, but it is kept in a container and with a line break before it.
    // QBEntityXML holds it without either.
    EXPECT_EQ(Utf8(record.ResponseXML), Contained("\r\n" + Utf8(CashAnswer())));
    EXPECT_EQ(record.QBEntityXML.View(), CashAnswer());
}

// CDATA sections cannot be nested, so the end mark of the answer's own section has to be split on
// the way into the container and joined again on the way out.
TEST_F(FrameTest, AnAnswerWithCdataSurvivesItsContainer) {
    record.SetConnectionString(u"HOST=h PORT=80 CRYPTKEY=k");
    ASSERT_TRUE(LoadAnswered(ReplaceAll(CashAnswer(), u"Cash", u"<![CDATA[<Cash>]]>"))) << LastError();
    EXPECT_THAT(Utf8(record.ResponseXML), HasSubstr("<Cash>]]]]><![CDATA[></Name>"));

    // This record has no key and no connection string, so it has to recognise the container from
    // the text itself.
    PaymentMethod copy;
    copy.SetSearchResultXML(record.ResponseXML);
    EXPECT_TRUE(copy.LoadFromSearchResultXML(0));
    EXPECT_EQ(copy.Name, u"<Cash>");
}

// User, password, HOST and key play no part here: the bar in the user does not stop the load, and
// nothing is put in a container. The login, the ticket and the application identifier are escaped,
// since "t</x>" would otherwise break the signon.
TEST_F(FrameTest, TheGatewayGetsOnePrologAndAnEscapedSignon) {
    Fake().applicationLogin = u"b&b.example";
    UseGateway(u"HOST=ignored USER=u|v PASSWORD=p CRYPTKEY=k QBXMLVERSION=5 QBOEKEY=t</x> QBOEAPPID=1&2");

    ASSERT_TRUE(LoadAnswered(CashAnswer())) << LastError();

    EXPECT_EQ(Fake().sent.at(0).url, u"https://gateway.example/j/AppGateway");
    EXPECT_EQ(Utf8(Fake().sent.at(0).body), Prolog("5.0") +
                                                "<SignonMsgsRq>\r\n"
                                                "<SignonDesktopRq>\r\n"
                                                "<ClientDateTime>2015-08-09T09:05:00</ClientDateTime>\r\n"
                                                "<ApplicationLogin>b&amp;b.example</ApplicationLogin>\r\n"
                                                "<ConnectionTicket>t&lt;/x&gt;</ConnectionTicket>\r\n"
                                                "<Language>English</Language>\r\n"
                                                "<AppID>1&amp;2</AppID>\r\n"
                                                "<AppVer>1</AppVer>\r\n"
                                                "</SignonDesktopRq>\r\n"
                                                "</SignonMsgsRq>\r\n" +
                                                kMessageSet);
    // The request is kept without the signon, and so without the ticket.
    EXPECT_EQ(Utf8(record.RequestXML), Prolog("5.0") + kMessageSet);
}

TEST_F(FrameTest, TheGatewayIsNotTriedWithoutTheLibrarysTwoSettings) {
    UseGateway(u"");
    Fake().applicationLogin.clear();
    EXPECT_FALSE(LoadAnswered(CashAnswer()));
    EXPECT_THAT(LastError(), HasSubstr("OnlineApplicationLogin"));

    // The login is still empty at this point, so a message about the host shows that the host is
    // checked first.
    Fake().gatewayHost.clear();
    EXPECT_FALSE(LoadAnswered(CashAnswer()));
    EXPECT_THAT(LastError(), HasSubstr("OnlineGatewayHost"));
    EXPECT_THAT(Fake().sent, IsEmpty());
}

TEST_F(FrameTest, ARefusedSignonFailsWithTheGatewaysMessage) {
    // Leaves QBXML open on purpose. The refusal closes it by hand, and the accepted signon takes
    // the place of the opening tag of a complete answer.
    const auto signon = [](int code, std::string_view severity, std::string_view message) {
        return Concat("<QBXML><SignonMsgsRs>", Response("SignonDesktopRs", "", code, severity, message),
                      "</SignonMsgsRs>");
    };
    UseGateway(u"QBOEKEY=TGT-1");

    EXPECT_FALSE(LoadAnswered(signon(2020, "Error", "Ticket TGT-1 has expired") + u"</QBXML>"));
    // The gateway repeats the ticket in its message, and it is masked before the caller sees it.
    EXPECT_EQ(LastError(), "Ticket *** has expired");

    EXPECT_TRUE(LoadAnswered(ReplaceAll(CashAnswer(), u"<QBXML>", signon(0, "Info", "")))) << LastError();
}

// An answer fails if its severity is exactly "Error" and its code is not 0, or if the code is 500,
// even as a warning. So 3100 passes with "error" in small letters, and 530 passes as a warning.
TEST_F(FrameTest, OnlyAnErrorWithACodeAndTheCode500AreFailures) {
    const struct {
        int code;
        std::string_view severity;
        bool passes;
    } cases[] = {
        {3100, "Error", false}, {0, "Error", true},  {500, "Warn", false},
        {3100, "error", true},  {530, "Warn", true}, {1, "Info", true},
    };
    for (const auto& [code, severity, passes] : cases) {
        const Text answer = AnswerOf(Response("PaymentMethodQueryRs", kCash, code, severity, "It&apos;s so"));
        EXPECT_EQ(LoadAnswered(answer), passes) << code << ' ' << severity;
        EXPECT_EQ(LastError(), passes ? "" : "It's so");
        // The answer is kept whether or not it counts as a failure, so the caller can still look
        // into it.
        EXPECT_EQ(record.QBEntityXML.View(), answer);
    }
}

// The rows run from text that is no XML, through an answer cut short or without a response or
// status, to well-formed ones without the wanted record. If an error comes with an empty message,
// its code is quoted instead.
TEST_F(FrameTest, SaysWhatIsWrongWithAnAnswerThatItCannotUse) {
    const std::pair<Text, std::string_view> cases[] = {
        {u"", "no qbXML answer"},
        {u"ERR", "It begins: ERR"},
        {u"<html><body>Bad gateway</body></html>", "It begins: <html><body>Bad gateway"},
        {CashAnswer().substr(0, CashAnswer().find(u"</QBXMLMsgsRs>")), "no qbXML answer"},
        {AnswerOf(u""), "no response"},
        {ReplaceAll(CashAnswer(), u"statusCode", u"code"), "without a status"},
        {AnswerOf(Response("PaymentMethodQueryRs", kCash, 3100, "Error", "")), "3100"},
        {AnswerOf(Response("PaymentMethodQueryRs", "", 1)), "no PaymentMethod record"},
        {AnswerOf(Response("ClassQueryRs", "ClassRet{ListID=1 Name=East}")), "ClassQueryRs"},
    };
    // The relay is needed for the check of ResponseXML below, which the local road does not fill.
    record.SetConnectionString(u"HOST=h PORT=80");
    for (const auto& [answer, error] : cases) {
        EXPECT_FALSE(LoadAnswered(answer));
        EXPECT_THAT(LastError(), HasSubstr(error));
        EXPECT_EQ(record.ResponseXML.View(), answer);
    }
    // The row with code 3100 did carry a record named Cash, so this also shows that a failed
    // answer is not read into the fields.
    EXPECT_EQ(record.Name, u"");
}

TEST_F(FrameTest, AnAnswerThatBeginsWithErrorIsTheFailureItself) {
    record.SetConnectionString(u"HOST=h PORT=80");
    // One answer for each of the two loads, used in this order.
    Fake().answers = {u"eRRor: no company file", u"Error: busy"};

    EXPECT_FALSE(record.LoadByName(u"Cash"));
    EXPECT_EQ(LastError(), "eRRor: no company file- QBXML");

    // HOST and PORT are still set, so only the key is new. With it the same kind of text is
    // reported as an unusable answer and not as the message itself.
    record.SetConnectionString(u"CRYPTKEY=k");
    EXPECT_FALSE(record.Load(u"80-1"));
    EXPECT_THAT(LastError(), AllOf(StartsWith("The text is no qbXML answer"), EndsWith("Error: busy")));
}

// The first load uses up the only answer, so the second finds the queue empty and the fake refuses
// the connection. Two requests sent in all means one attempt for each load.
TEST_F(FrameTest, AFailedExchangeIsNotRetriedAndLeavesTheNewRequestBesideTheOldAnswer) {
    record.SetConnectionString(u"HOST=h PORT=80");
    ASSERT_TRUE(LoadAnswered(CashAnswer()));

    EXPECT_FALSE(record.Load(u"80-2"));

    EXPECT_EQ(LastError(), "The connection was refused.");
    EXPECT_EQ(Fake().sent.size(), 2U);
    EXPECT_EQ(Outline(record.RequestXML), "PaymentMethodQueryRq{ListID=80-2}");
    EXPECT_EQ(record.ResponseXML.View(), CashAnswer());
}

// A long password is masked even inside a word, as "x***x" shows. With "in" the separate word is
// masked and "Inventory" stays, and with the single letter "n" nothing is masked, not even in
// "ann".
TEST_F(FrameTest, MasksThePasswordWhereThePeerRepeatsIt) {
    const std::pair<TextView, std::string_view> cases[] = {
        {u"swordfish", "ERROR |ann|***| x***x in Inventory"},
        {u"in", "ERROR |ann|swordfish| xswordfishx *** Inventory"},
        {u"n", "ERROR |ann|swordfish| xswordfishx in Inventory"},
    };
    for (const auto& [password, error] : cases) {
        record.SetConnectionString(Concat("HOST=h PORT=80 PASSWORD=", password));
        EXPECT_FALSE(LoadAnswered(u"ERROR |ann|swordfish| xswordfishx in Inventory"));
        EXPECT_EQ(LastError(), error);
    }

    // A numeric reference spells the letter that it names, and only that one.
    const std::pair<TextView, std::string_view> spellings[] = {
        {u"ERROR &#115;w&#x6F;rdfis&#104;", "ERROR ***"},
        {u"ERROR s&#120;ordfish", "ERROR s&#120;ordfish"},
        {u"ERROR s&amp;ordfish", "ERROR s&amp;ordfish"},
    };
    // The references 115, 6F in hexadecimal and 104 stand for s, o and h, so the first text spells
    // the password and is masked as a whole. 120 is x, which makes the second another word, and it
    // stays as it came.
    record.SetConnectionString(u"HOST=h PORT=80 PASSWORD=swordfish");
    for (const auto& [answer, error] : spellings) {
        EXPECT_FALSE(LoadAnswered(Text(answer)));
        EXPECT_EQ(LastError(), error);
    }

    // Wherever the quotation of a long text is cut, no piece of the password is left.
    record.SetConnectionString(u"PASSWORD=swordfish");
    // Moves the password from offset 190 to 199 one place at a time, so that a cut in that region
    // meets it at a different letter each time. Masking has to come before cutting, because a
    // remnant such as "sword" would no longer match the password.
    for (std::size_t before = 190; before < 200; ++before) {
        EXPECT_FALSE(LoadAnswered(Text(before, u'.') + u"swordfish" + Text(1000, u'.')));
        EXPECT_THAT(LastError(), AllOf(HasSubstr(".*"), Not(HasSubstr(".s")), testing::SizeIs(testing::Lt(400U))));
    }
}

TEST_F(FrameTest, ATextThatXmlCannotCarryFailsAndIsNotSent) {
    // A control character, a null and half a surrogate pair are all outside what XML 1.0 allows.
    // The last two are built from a count and a character, as a literal that begins with a null
    // would be read as empty.
    for (const Text& name : {Text(u"Ca\x01sh"), Text(1, u'\0'), Text(1, char16_t{0xD800})}) {
        record.Name = name;
        EXPECT_FALSE(record.Add());
        EXPECT_THAT(LastError(), HasSubstr("value of Name"));
    }
    // The signon is held to the same rule, and the message then names the element that the ticket
    // goes into.
    UseGateway(u"QBOEKEY=t\x01");
    EXPECT_FALSE(LoadAnswered(CashAnswer()));
    EXPECT_THAT(LastError(), HasSubstr("value of ConnectionTicket"));
    EXPECT_THAT(Fake().sent, IsEmpty());
}

class AccessorErrorBoxTest : public Exchange {
protected:
    /// The title and the text of the box for an index that is out of range.
    static std::string Shown(const Prompt& prompt) {
        try {
            throw SubscriptOutOfRange();
        } catch (const FrameError&) {
            // Called inside the handler while the exception is still current, since the exception
            // is not passed as an argument and the box may have to show its description.
            AccessorErrorBox(prompt);
        }
        // Takes the boxes out of the fake, so that the next call finds its own at index 0 again.
        // If no box was shown, at() throws and the test fails.
        const FakePlatform::Box box = std::exchange(Fake().boxes, {}).at(0);
        return Utf8(Concat("[", box.title, "] ", box.prompt));
    }
};

TEST_F(AccessorErrorBoxTest, NamesTheClassAndDeclaresTheMember) {
    EXPECT_EQ(Shown({"QBHost", Access::Let, "QBConnectionString", "String"}),
              "[Error] Error in QBHost:Public Property Let QBConnectionString(vData As String)");
    EXPECT_EQ(Shown({"Term", Access::Get, "DueDays", "Integer"}),
              "[Error] Error in Term:Public Property Get DueDays As Integer");

    // With this flag the description of the error replaces the declaration, and the title changes
    // with it.
    Prompt described("Term", Access::Let, "DueDays", "Integer");
    described.showsDescription = true;
    EXPECT_EQ(Shown(described), "[Quillmar] Subscript out of range");
}

// Departures apply in order, and each overrides only what it sets. The first names no members and
// so concerns them all, "Memo" matches that whole name but not "Memos", and "Item*" matches by its
// beginning. Get ItemId takes its word and name from the second and loses its type through the
// third, while Let ItemId keeps the type because the third is limited to Get.
TEST_F(AccessorErrorBoxTest, TakesOnTheDeparturesThatConcernItsMember) {
    const auto departed = [](Access access, std::string_view member) {
        Prompt prompt("Check", access, member, "Long");
        prompt.Depart({
            {.word = "All"},
            {.members = "Memo Item*", .word = "Some", .name = "Renamed"},
            {.members = "ItemId", .access = Access::Get, .type = Prompt::kNoType},
        });
        return Shown(prompt);
    };
    EXPECT_EQ(departed(Access::Get, "Memos"), "[Error] Error in All:Public Property Get Memos As Long");
    EXPECT_EQ(departed(Access::Get, "Memo"), "[Error] Error in Some:Public Property Get Renamed As Long");
    EXPECT_EQ(departed(Access::Get, "ItemId"), "[Error] Error in Some:Public Property Get Renamed");
    EXPECT_EQ(departed(Access::Let, "ItemId"), "[Error] Error in Some:Public Property Let Renamed(vData As Long)");
}

}  // namespace
}  // namespace quillmar::test
