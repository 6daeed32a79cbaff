/*
 * Pins down how qbXML text is written and read, largely through tables of input and expected
 * output. The value tests cover the conversions between C++ values and text, where an optional
 * without a value means refusal. The writer tests fill a Request through the Element handles of
 * its body and compare the resulting XML, usually as an outline. The reader tests parse raw text
 * into a Document and walk its nodes, and the answer tests unpack a ResponseSet from its
 * containers, pick records and judge statuses. Failures travel as FrameError or Unreadable, which
 * FailureOf turns into strings that a table can hold.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "base/error.h"
#include "qbxml/container.h"
#include "qbxml/request.h"
#include "qbxml/response.h"
#include "support/exchange.h"

namespace quillmar::qbxml {
namespace {

using test::AnswerOf;
using test::Outline;
using test::Response;
using test::Utf8;
using testing::HasSubstr;

// Naming the list type lets a range-for take nested braces, from which the pair types could not be
// deduced.
template <class Input, class Expected = std::string>
using Cases = std::initializer_list<std::pair<Input, Expected>>;

// Marks a conversion that gave no value; none of the real outputs expected below has this form.
const std::string kRefused = "(refused)";

/// Why the step fails, or "" if it does not.
template <class Step>
std::string FailureOf(Step step) {
    // Only these two exception types become text; another one leaves the function and fails the
    // test. An exception with an empty description would look like success.
    try {
        step();
        return "";
    } catch (const FrameError& error) {
        return Utf8(error.description);
    } catch (const Unreadable& unreadable) {
        return unreadable.what();
    }
}

// Values

TEST(ValuesTest, AmountsHaveTwoDecimalsAndRoundAsABookkeeperDoes) {
    // Halves go away from zero, and by the decimal number meant rather than the binary one stored:
    // the double nearest to 1.005 lies slightly below it, yet 1.01 is expected, while 1.0049999
    // still gives 1.00. The exact half 0.125 gives 0.13, where rounding to even would give 0.12. A
    // result of zero carries no sign. The limit applies after rounding: 9999999999999.996 would
    // become 10000000000000.00, which has one digit too many, so it is refused.
    for (const auto& [amount, expected] : Cases<double>{
             {-5, "-5.00"},
             {0.07, "0.07"},
             {0.1 + 0.2, "0.30"},
             {1.005, "1.01"},
             {-1.005, "-1.01"},
             {0.125, "0.13"},
             {1.0049999, "1.00"},
             {99.995, "100.00"},
             {-0.004, "0.00"},
             {-0.0, "0.00"},
             {std::numeric_limits<double>::denorm_min(), "0.00"},
             {9999999999999.99, "9999999999999.99"},
             {9999999999999.996, kRefused},
             {-1e13, kRefused},
             {1e300, kRefused},
             {INFINITY, kRefused},
             {NAN, kRefused},
         }) {
        EXPECT_EQ(WriteAmount(amount).value_or(kRefused), expected) << amount;
    }
}

TEST(ValuesTest, DecimalsHaveUpToFivePlacesAndNoExponent) {
    // Trailing zeros are dropped, so 100 has no point at all, and -4e-6 rounds to a zero without a
    // sign. At most ten digits may stand before the point: 9999999999.999996 would round up to
    // 1e10 and is refused like 1e10 itself.
    for (const auto& [number, expected] : Cases<double>{
             {0, "0"},
             {100, "100"},
             {-2.5, "-2.5"},
             {2.0 / 3, "0.66667"},
             {1.000005, "1.00001"},
             {1e-5, "0.00001"},
             {-4e-6, "0"},
             {1e9, "1000000000"},
             {9999999999.99999, "9999999999.99999"},
             {9999999999.999996, kRefused},
             {1e10, kRefused},
         }) {
        EXPECT_EQ(WriteDecimal(number).value_or(kRefused), expected) << number;
    }
}

TEST(ValuesTest, DatesAreWrittenFromAutomationDays) {
    // The whole part counts days from 30 December 1899 and the fraction is the time of day,
    // counted forwards even when the number is negative: -1.25 is one day earlier at 06:00, not
    // 18:00 two days earlier. Times round to the nearest second, which can carry into the next
    // day: 44561.9999999 is about 0.009 seconds before midnight on New Year's Eve and comes out as
    // 1 January 2022. The years 100 to 9999 are the range.
    for (const auto& [days, expected] : Cases<double>{
             {0, "1899-12-30T00:00:00"},
             {-1.25, "1899-12-29T06:00:00"},
             {36585.75, "2000-02-29T18:00:00"},
             {44259 + (15 * 3600 + 4 * 60 + 5) / 86400.0, "2021-03-04T15:04:05"},
             {44561.9999999, "2022-01-01T00:00:00"},
             {-657434, "0100-01-01T00:00:00"},
             {2958465, "9999-12-31T00:00:00"},
             {-657435, kRefused},
             {2958466, kRefused},
             {1e300, kRefused},
             {NAN, kRefused},
         }) {
        EXPECT_EQ(WriteDateTime({days}).value_or(kRefused), expected) << days;
        // The date is the part before the T. The refusal mark has no capital T, so find gives npos
        // and substr keeps the mark whole.
        EXPECT_EQ(WriteDate({days}).value_or(kRefused), expected.substr(0, expected.find('T'))) << days;
    }
}

TEST(ValuesTest, ADurationHasOneSignInFront) {
    // Parts of the same sign stand as they are, so 32768 minutes are not carried into hours. With
    // mixed signs the total counts: 2 hours less 15 minutes are 105 minutes, hence 1H45M, and -1
    // hour plus 15 minutes are -45 minutes. The magnitude 32768 is one more than a signed 16-bit
    // integer can hold, so the negation needs a wider type.
    for (const auto& [duration, expected] : Cases<Duration>{
             {{0, 0}, "PT0H0M0S"},
             {{1, 30}, "PT1H30M0S"},
             {{0, -15}, "-PT0H15M0S"},
             {{-1, -30}, "-PT1H30M0S"},
             {{2, -15}, "PT1H45M0S"},
             {{-1, 15}, "-PT0H45M0S"},
             {{-32768, -32768}, "-PT32768H32768M0S"},
         }) {
        EXPECT_EQ(WriteDuration(duration), expected);
    }
}

TEST(ValuesTest, TextIsWrittenInAsciiOrRefused) {
    // Characters beyond ASCII become decimal references, with a surrogate pair joined into one:
    // U+1F600 is 128512. A carriage return is written as a reference because an XML parser would
    // otherwise fold it into the line feed. The refused texts hold a null, a control character, a
    // noncharacter or a surrogate without its partner; the null needs the list of code units,
    // since a plain literal would end there.
    for (const auto& [text, expected] : Cases<Text>{
             {u"<a href=\"x\">R&D's]]>", "&lt;a href=&quot;x&quot;&gt;R&amp;D's]]&gt;"},
             {u" a\tb\r\n", " a\tb&#13;\n"},
             {u"\u00E9\u20AC\U0001F600", "&#233;&#8364;&#128512;"},
             {{u'a', 0}, kRefused},
             {{0x1F}, kRefused},
             {{0xFFFE}, kRefused},
             {{0xD83D}, kRefused},
             {{0xD83D, u'a'}, kRefused},
             {{0xDE00, 0xD83D}, kRefused},
         }) {
        EXPECT_EQ(WriteText(text).value_or(kRefused), expected) << Utf8(text);
    }
}

TEST(ValuesTest, FlagsAndNumbersAreReadWhollyOrNotAtAll) {
    // White space around the value is ignored. A word that is no flag gives no value, which is
    // different from false.
    for (const auto& [text, expected] : Cases<TextView, std::optional<bool>>{
             {u"true", true}, {u" 1\n", true}, {u"false", false}, {u"0", false}, {u"yes", {}}, {u"", {}}}) {
        EXPECT_EQ(ReadBool(text), expected) << Utf8(text);
    }
    // 2147483648 is one more than the largest 32-bit integer and must give no value rather than
    // wrap to a negative one.
    for (const auto& [text, expected] : Cases<TextView, std::optional<std::int32_t>>{{u" -42 ", -42},
                                                                                     {u"+007", 7},
                                                                                     {u"2147483647", INT32_MAX},
                                                                                     {u"2147483648", {}},
                                                                                     {u"1.5", {}},
                                                                                     {u"-", {}}}) {
        EXPECT_EQ(ReadInt(text), expected) << Utf8(text);
    }
    // The point is the decimal sign whatever the locale, so 1,5 is not read as 1 or as 1.5.
    for (const auto& [text, expected] : Cases<TextView, std::optional<double>>{
             {u"-1234.56", -1234.56},
             {u"\n+.5 ", 0.5},
             {u"9999999999999.99", 9999999999999.99},
             {u"1,5", {}},
             {u"1.2.3", {}},
             {u"--1", {}},
             {u"nan", {}},
             {u"", {}},
         }) {
        EXPECT_EQ(ReadNumber(text), expected) << Utf8(text);
    }
    // Comparison treats -0.0 and 0.0 as equal, so only the sign bit shows that the minus has been
    // dropped.
    EXPECT_FALSE(std::signbit(ReadNumber(u"-0.00").value()));
}

TEST(ValuesTest, ADateTimeIsReadAsWrittenWithItsOffsetInHours) {
    // The clock time is kept as written and the offset is reported beside it, not applied. Only
    // whole hours of the offset survive, so +05:30 gives 5, and fractions of a second are cut off,
    // not rounded. The month 259 is there because it would turn into 3 if it were squeezed into
    // eight bits.
    for (const auto& [text, expected] : Cases<TextView>{
             {u"2021-03-04", "2021-03-04T00:00:00 0"},
             {u"2021-03-04T23:04:05-05:00", "2021-03-04T23:04:05 -5"},
             {u"2021-03-04T15:04:05+05:30", "2021-03-04T15:04:05 5"},
             {u"2021-03-04T15:04:05.999Z", "2021-03-04T15:04:05 0"},
             {u"1899-12-29T06:00:00", "1899-12-29T06:00:00 0"},
             {u"2021-02-29", kRefused},
             {u"2021-259-04", kRefused},
             {u"2021-03-04T25:00:00", kRefused},
             {u"2021-03-04T15:04", kRefused},
             {u"2021-03-04T15:04:05Z!", kRefused},
             {u"3/4/2021", kRefused},
         }) {
        const std::optional<Timestamp> read = ReadTimestamp(text);
        // Time and offset are joined into one string so that a single comparison covers both.
        EXPECT_EQ(read ? WriteDateTime(read->time).value() + ' ' + std::to_string(read->zoneOffset) : kRefused,
                  expected)
            << Utf8(text);
    }
}

TEST(ValuesTest, ADurationIsReadAsHoursAndMinutes) {
    // Days are turned into hours, so P2DT1H is 2 * 24 + 1 = 49 hours, and seconds are dropped. A
    // leading minus is accepted, but the result is positive. 32768 hours are one too many for a
    // signed 16-bit field, and 2147483647 days times 24 would overflow 32 bits, so the range has
    // to be checked before multiplying. The units must come in their order, hours before minutes.
    for (const auto& [text, expected] : Cases<TextView>{
             {u"PT1H30M59.5S", "PT1H30M0S"},
             {u"PT45M", "PT0H45M0S"},
             {u"P2DT1H", "PT49H0M0S"},
             {u"-PT1H30M0S", "PT1H30M0S"},
             {u"PT32768H", kRefused},
             {u"P2147483647D", kRefused},
             {u"PT30M1H", kRefused},
             {u"1:30", kRefused},
         }) {
        const std::optional<Duration> read = ReadDuration(text);
        EXPECT_EQ(read ? WriteDuration(*read) : kRefused, expected) << Utf8(text);
    }
}

// The writer

constexpr Version kVersion{13, 0};
// 44259 is 4 March 2021 and .75 is 18:00, so the time shows up in elements that carry one and
// vanishes from those that hold a date only.
constexpr Date kAfternoon{44259.75};

TEST(WriterTest, WritesAWholeDocument) {
    Request request(kVersion, "CustomerQuery");
    request.AskForMetaData();
    request.ContinueOnError();
    request.Body().Set("FullName", u"R&D");

    // The raw text is compared here, because the prolog, the line ends and the order of the
    // attributes are part of the expectation.
    EXPECT_EQ(Utf8(request.ToXML()),
              "<?xml version=\"1.0\" ?>\r\n<?qbxml version=\"13.0\"?>\r\n<QBXML>\r\n"
              "<QBXMLMsgsRq onError=\"continueOnError\">\r\n"
              "<CustomerQueryRq requestID=\"0\" metaData=\"MetaDataAndResponseData\">\r\n"
              "<FullName>R&amp;D</FullName>\r\n"
              "</CustomerQueryRq>\r\n</QBXMLMsgsRq>\r\n</QBXML>\r\n");
    // Without the two calls above, processing stops at the first error and the metaData attribute
    // is absent.
    EXPECT_THAT(Utf8(Request(kVersion, "HostQuery").ToXML()),
                HasSubstr("<QBXMLMsgsRq onError=\"stopOnError\">\r\n<HostQueryRq requestID=\"0\">"));
}

TEST(WriterTest, WritesInTheFormatsOrderAndRepeatsInTheirOwn) {
    // The calls are deliberately out of order. The credit line is appended first, yet debit lines
    // precede credit lines in the output, and Amount precedes Memo. Among themselves the credit
    // lines keep the order in which they were appended. The handle in first must still reach its
    // own element after others have been added, and a second Set replaces the RefNumber instead of
    // repeating it.
    const Request request(kVersion, "JournalEntryAdd");
    const Element entry = request.Body();
    const Element first = entry.Append("JournalCreditLine");
    entry.Append("JournalDebitLine").Set("Memo", u"debit");
    entry.Append("JournalCreditLine").Set("Memo", u"second");
    entry.Set("RefNumber", u"replaced");
    first.Set("Memo", u"first");
    first.Set("Amount", 1.0);
    entry.Set("RefNumber", u"7");

    EXPECT_EQ(Outline(request.ToXML()),
              "JournalEntryAddRq{JournalEntryAdd{RefNumber=7 JournalDebitLine{Memo=debit} "
              "JournalCreditLine{Amount=1.00 Memo=first} JournalCreditLine{Memo=second}}}");
}

TEST(WriterTest, OfAChoiceTheAlternativeWrittenLastStands) {
    const Request request(kVersion, "InvoiceQuery");
    const Element query = request.Body();
    const auto expect = [&](const std::string& content) {
        EXPECT_EQ(Outline(request.ToXML()), "InvoiceQueryRq{" + content + " OwnerID=0}");
    };
    query.Set("OwnerID", u"0");

    // The two date filters exclude each other, so the later one shows, while PaidStatus can stand
    // beside either.
    query["ModifiedDateRangeFilter"].Set("FromModifiedDate", kAfternoon);
    query.Set("PaidStatus", kPaidStatuses, 3);
    query["TxnDateRangeFilter"].Set("FromTxnDate", kAfternoon);
    expect("TxnDateRangeFilter{FromTxnDate=2021-03-04} PaidStatus=NotPaidOnly");

    query.Append("TxnID", u"a");
    query.Append("TxnID", u"b");
    // An empty value writes nothing, so merely naming EntityFilter must not make the choice swing
    // back from the TxnID elements.
    query["EntityFilter"].SetIfAny("ListID", u"");
    expect("TxnID=a TxnID=b");

    // Touching a filter again selects that alternative. FromModifiedDate and PaidStatus return
    // with the values set at the start, so an alternative that loses is left out of the output but
    // not erased.
    query["ModifiedDateRangeFilter"].Set("ToModifiedDate", Date{44260});
    expect(
        "ModifiedDateRangeFilter{FromModifiedDate=2021-03-04T18:00:00 ToModifiedDate=2021-03-05T00:00:00} "
        "PaidStatus=NotPaidOnly");
}

using Filling = std::function<void(Element)>;

/// What the filling leaves inside a request to modify a customer, or why it fails.
std::string Filled(const Filling& fill) {
    const Request request(kVersion, "CustomerMod");
    const std::string failure = FailureOf([&] { fill(request.Body()); });
    return failure.empty() ? Outline(request.ToXML()) : failure;
}

TEST(WriterTest, EachSetterHasItsRuleForWhatIsEmpty) {
    // Set writes an empty element, while the SetIf variants leave it out. A single space counts as
    // content. SetIdOrName prefers the ID when both are given, and an empty address written with
    // Set lists exactly the fields that its format has: here two lines and a country. SetIfNotZero
    // lets -1 through where SetIfPositive does not, and a text that is no date or an index of -1
    // is skipped without an error.
    for (const auto& [fill, expected] : Cases<Filling>{
             {[](Element e) { e.Set("Fax", u""); }, "{Fax=}"},
             {[](Element e) { e.SetIfAny("Fax", u""); }, "="},
             {[](Element e) { e.SetIfAny("Fax", u" "); }, "{Fax=' '}"},
             {[](Element e) { e.Set("TermsRef", Reference{}); }, "{TermsRef=}"},
             {[](Element e) { e.SetIfAny("TermsRef", Reference{}); }, "="},
             {[](Element e) { e.Set("TermsRef", Reference{.FullName = u"n"}); }, "{TermsRef{FullName=n}}"},
             {[](Element e) {
                  e.SetIdOrName("TermsRef", {u"i", u"n"});
              },
              "{TermsRef{ListID=i}}"},
             {[](Element e) { e.SetIdOrName("TermsRef", {}); }, "="},
             {[](Element e) { e.SetIfAny("BillAddress", Address()); }, "="},
             {[](Element e) { e.Set("BillAddress", Address({.lines = 2, .hasCountry = true})); },
              "{BillAddress{Addr1= Addr2= City= State= PostalCode= Country=}}"},
             {[](Element e) { e.SetIfNotZero("CreditLimit", 0); }, "="},
             {[](Element e) { e.SetIfNotZero("CreditLimit", -1); }, "{CreditLimit=-1.00}"},
             {[](Element e) { e.SetIfPositive("CreditLimit", -1); }, "="},
             {[](Element e) { e.SetIfDate("JobEndDate", u"soon"); }, "="},
             {[](Element e) { e.SetIfNamed("JobStatus", kJobStatuses, -1); }, "="},
         }) {
        EXPECT_EQ(Filled(fill), "CustomerModRq{CustomerMod" + expected + "}");
    }
}

TEST(WriterTest, WhatCannotBeCarriedFailsNamingItsElement) {
    // Leaving out is for ordinary values only. NaN compares false with everything, so a bare test
    // for greater than zero would drop it silently; it must fail instead, and so must minus
    // infinity, although -1 is simply left out. The message begins with the element's name, so a
    // caller can find the property.
    for (const auto& [fill, expected] : Cases<Filling>{
             {[](Element e) { e.Set("Notes", u"a\x01"); }, "Notes cannot be sent: it holds a character"},
             {[](Element e) { e.Set("CreditLimit", 1e13); }, "CreditLimit cannot be sent: the number"},
             {[](Element e) { e.SetIfNotZero("CreditLimit", NAN); }, "CreditLimit cannot be sent"},
             {[](Element e) { e.SetIfPositive("CreditLimit", NAN); }, "CreditLimit cannot be sent"},
             {[](Element e) { e.SetIfPositive("CreditLimit", -INFINITY); }, "CreditLimit cannot be sent"},
             {[](Element e) { e.Set("JobEndDate", Date{3e6}); }, "JobEndDate cannot be sent: the date"},
             {[](Element e) { e.Set("JobStatus", kJobStatuses, 6); }, "JobStatus cannot be sent: 6 is none"},
             {[](Element e) { e.Set("Colour", u"red"); }, "no place for Colour"},
         }) {
        EXPECT_THAT(Filled(fill), HasSubstr(expected));
    }
}

// The reader

TEST(ReaderTest, DecodesAnElementsOwnText) {
    // References are decoded once, so &amp;lt; gives &lt; and not a bracket. Raw line ends become
    // a line feed, but a carriage return written as a reference stays. Inside CDATA nothing is
    // decoded, and a ]]> has to be split over two sections. Text of child elements is left out
    // even when the child has the same name as its parent.
    for (const auto& [xml, expected] : Cases<Text, Text>{
             {u"<a/>", u""},
             {u"<a x='>' ></a\n>", u""},
             {u"<a> x > ]] \U0001F600 </a>", u" x > ]] \U0001F600 "},
             {u"<a>&lt;&gt;&amp;lt;&quot;&apos;</a>", u"<>&lt;\"'"},
             {u"<a>&#233;&#xE9;&#x20ac;&#128512;</a>", u"\u00E9\u00E9\u20AC\U0001F600"},
             {u"<a>1\r\n2\r3&#13;&#10;4</a>", u"1\n2\n3\r\n4"},
             {u"<a>1<![CDATA[<b>&amp;\r\n]]]]><![CDATA[>]]><![CDATA[]]>2</a>", u"1<b>&amp;\n]]>2"},
             {u"<a>1<!-- </a> & ' -->2<!---->3<?note <b> \" ?>4</a>", u"1234"},
             {u"<a>1<b x='/>'>no<a>no</a></b>2<c/>3</a>", u"123"},
             {u"<?xml version='1.0' encoding=\"ISO-8859-1\" standalone='yes'?>\n<?qbxml?><!-- x --><a>1</a><!-- y "
              u"-->\n",
              u"1"},
         }) {
        EXPECT_EQ(Utf8(Document(xml).Root().Value()), Utf8(expected)) << Utf8(xml);
    }
}

TEST(ReaderTest, DecodesAttributes) {
    // The name must match wholly, so xx is passed over, and so is the x= inside the value of y.
    // Raw line ends and tabs turn into one space each, with \r\n counting as one, while &#10;
    // stays a line feed. An attribute that is empty differs from one that is absent.
    for (const auto& [xml, expected] : Cases<Text>{
             {u"<a x=\"it's\"/>", "it's"},
             {u"<a xx='1' y=\"x='2'>\"\n x = '3' >4</a>", "3"},
             {u"<a x='&quot;R&amp;D&#34;'/>", "\"R&D\""},
             {u"<a x='1\r\n2\t3&#10;4'/>", "1 2 3\n4"},
             {u"<a x=''/>", ""},
             {u"<a y='1' >x='2'<b x='3'/></a>", "(absent)"},
         }) {
        EXPECT_EQ(Utf8(Document(xml).Root().Attribute(u"x").value_or(u"(absent)")), expected) << Utf8(xml);
    }
}

std::string WhyUnreadable(TextView xml) {
    // A copy without a terminator, so that the sanitizer sees any step beyond the end.
    const std::vector<char16_t> exact(xml.begin(), xml.end());
    return FailureOf([&] { ReadElements({exact.data(), exact.size()}); });
}

TEST(ReaderTest, RefusesWhatIsNotWellFormed) {
    // clang-format off
    for (const TextView xml : {
             // Some of these guard arithmetic: 4294967361 is 2^32 + 65 and would wrap to the
             // letter A in 32 bits, and 0x110000 is one past the last code point. &#1A; has a
             // hexadecimal digit in a decimal reference.
             u"<>", u"<1/>", u"<a></b>", u"<a></ab>", u"<ab></a>", u"<a><b></a></b>", u"<a/><b/>", u"<a/>x>", u"<a/ >",
             u"<a x>", u"<a x=>", u"<a x=1/>", u"<a x='<'/>", u"<a x='1'y='2'/>", u"<a x='1' y='2' x='3'/>",
             u"<a>R&D</a>", u"<a>&nbsp;</a>", u"<a>&#;</a>", u"<a>&#0;</a>", u"<a>&#1A;</a>", u"<a>&#xD800;</a>",
             u"<a>&#x110000;</a>", u"<a>&#4294967361;</a>", u"<a>]]></a>", u"<a><!-- -- --></a>", u"<a><!b></a>",
             u"<![CDATA[x]]><a/>", u"<?xml ?><a/>", u"<a><?xml version='1.0'?></a>"}) {
        EXPECT_EQ(WhyUnreadable(xml), "it is not well-formed XML") << Utf8(xml);
    }
    // clang-format on
}

TEST(ReaderTest, SaysWhyItRefusesOtherTexts) {
    // The document type is refused as soon as it is met, so its entity is never looked up. Text
    // before the first tag means that this is no XML at all, such as a plain error message from a
    // relay.
    for (const auto& [xml, expected] : Cases<TextView>{
             {u" \r\n", "it is empty"},
             {u"Bad gateway <br>", "it is not XML"},
             {u"<a><b/>", "it ends too early"},
             {u"<a>\x01</a>", "it holds a character that XML does not allow"},
             {u"<a>\xD83D</a>", "it holds a character that XML does not allow"},
             {u"<?xml version='1.0'?><!-- --><!DOCTYPE a [<!ENTITY e SYSTEM 'secret'>]><a>&e;</a>",
              "it has a document type declaration"},
         }) {
        EXPECT_EQ(WhyUnreadable(xml), expected) << Utf8(xml);
    }
}

TEST(ReaderTest, RefusesADocumentThatIsCutOffAnywhere) {
    const Text whole =
        u"<?xml version='1.0' ?><?p q?><root x=\"&#x41;\" y = '>'><!-- c --><![CDATA[d]]>&amp;\U0001F600<b /></root>";
    ASSERT_EQ(WhyUnreadable(whole), "");

    // The prefixes have 1 to size - 1 characters. The second check closes a shorter cut with a
    // bracket, which might pass for a finished tag. The bound matters there: one step further it
    // would rebuild the whole document, which is readable.
    for (std::size_t length = 0; length + 1 < whole.size(); ++length) {
        EXPECT_NE(WhyUnreadable(whole.substr(0, length + 1)), "") << length;
        EXPECT_NE(WhyUnreadable(whole.substr(0, length) + u'>'), "") << length;
    }
}

TEST(ReaderTest, ReadsDeepNestingUpToItsLimit) {
    const auto nested = [](std::size_t depth) {
        // One dot stands for each level, and ReplaceAll turns the dots into as many opening and
        // closing tags.
        const Text levels(depth, u'.');
        return ReplaceAll(levels, u".", u"<a>") + ReplaceAll(levels, u".", u"</a>");
    };
    EXPECT_EQ(Document(nested(kMaxDepth)).Root().Value(), u"");
    EXPECT_EQ(WhyUnreadable(nested(kMaxDepth + 1)), "it is nested too deeply");
}

TEST(ReaderTest, AFieldStaysUnlessADirectChildHoldsAValueThatFits) {
    const Document document(test::Xml("Ret{New{Count=1} Count=2 Count=3 Large=32768 Blank= Status=Unheard}"));
    const Node ret = document.Root();

    // The Count inside New is not a direct child, so the answer is 2 and not 1, and of the two
    // direct ones the first is taken. Coun shows that a prefix does not match. 32768 does not fit
    // the 16-bit field, and an empty element holds no number.
    for (const auto& [name, expected] :
         Cases<std::string_view, int>{{"Count", 2}, {"Coun", -1}, {"Large", -1}, {"Blank", -1}, {"Absent", -1}}) {
        std::int16_t field = -1;
        EXPECT_EQ(ret.Read(name, field), expected != -1) << name;
        EXPECT_EQ(field, expected) << name;
    }

    std::int32_t status = -1;
    EXPECT_FALSE(ret.Read("Status", kJobStatuses, status));
    Text text = u"held";
    // A missing child still gives a node that can be asked, and it reports false. For a text,
    // unlike a number, an empty element is a value and replaces what was held.
    EXPECT_FALSE(ret["Absent"].Read("Blank", text));
    EXPECT_TRUE(ret.Read("Blank", text));
    EXPECT_EQ(text, u"");
}

// Answers

TEST(AnswerTest, IsTakenOutOfWhatRelaysPutAroundIt) {
    const Text answer = AnswerOf(Response("ClassQueryRs", "ClassRet{Name=<![CDATA[a]]>}"));

    // The CDATA section in the name makes this hard: its end mark must not close the section of a
    // container around it, not even when two containers are nested.
    for (const Text& wrapped : {u"\uFEFF\r\n" + answer, WrapResponseInContainer(answer),
                                WrapResponseInContainer(WrapFieldInContainer(answer))}) {
        EXPECT_EQ(Utf8(ResponseSet(wrapped).XML()), Utf8(answer));
    }
    EXPECT_EQ(Document(WrapFieldInContainer(u"a]]>b]]]>")).Root().Value(), u"\na]]>b]]]>\n");
}

TEST(AnswerTest, GivesARecordOnlyOfTheKindAndPositionAskedFor) {
    // Positions count from zero and only records of the kind asked for, so in the first case index
    // 1 is the third element, after NewRet has been skipped.
    for (const auto& [answer, expected] : Cases<Text>{
             {AnswerOf(Response("ClassQueryRs", "ClassRet= NewRet= ClassRet=")), ""},
             {AnswerOf(Response("ClassQueryRs", "ClassRet= NewRet=")),
              "The index 1 is out of range: the Class records are numbered 0 to 0."},
             {AnswerOf(Response("ClassQueryRs")), "The answer holds no Class record."},
             {AnswerOf(Response("CheckQueryRs", "CheckRet= CheckRet=")),
              "The answer is of another kind: it holds CheckQueryRs instead of ClassQueryRs."},
             {AnswerOf(u""), "The answer holds no response."},
             {u"<QBXML><QBXMLMsgsRq/></QBXML>", "it holds no responses"},
             {u"<html/>", "it is another kind of document"},
         }) {
        EXPECT_EQ(FailureOf([&xml = answer] { ResponseSet(xml).RecordAt("Class", 1); }), expected);
    }
}

TEST(AnswerTest, AStatusNeedsItsCodeAndAnyCodeButZeroItsSeverity) {
    for (const auto& [xml, isStatus] : Cases<Text, bool>{
             {u"<Rs statusCode='0'/>", true},
             {u"<Rs statusCode='1' statusSeverity='Info'/>", true},
             {u"<Rs statusCode='3100'/>", false},
             {u"<Rs statusCode='none' statusSeverity='Info'/>", false},
             {u"<Rs statusSeverity='Info'/>", false},
         }) {
        const Document response(xml);
        EXPECT_EQ(FailureOf([&] { StatusOf(response.Root()); }).empty(), isStatus) << Utf8(xml);
    }
}

TEST(AnswerTest, RenamingTouchesOnlyTheTagsOfTheKindsAddResponses) {
    const auto answerWith = [](TextView name) {
        // The dollar sign marks the tags that must change, including one with a space before its
        // bracket and one that closes itself. The names in the attribute, the CDATA section and
        // the comment are written out and must stay.
        const TextView responses =
            u"<$ statusMessage='CheckAddRs'><Memo><![CDATA[<CheckAddRs>]]></Memo></$ ><!-- <CheckAddRs> --><$/>"
            u"<InvoiceAddRs/>";
        return AnswerOf(ReplaceAll(responses, u"$", name));
    };
    EXPECT_EQ(Utf8(ResponseSet(answerWith(u"CheckAddRs")).AddResponseAsQueryResponse("Check")),
              Utf8(answerWith(u"CheckQueryRs")));
}

}  // namespace
}  // namespace quillmar::qbxml
