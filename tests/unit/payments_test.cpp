/*
 * Runs ReceivePayment against scripted answers and compares the request it builds, the record it
 * reads back and the state it keeps. Records and requests are written as outlines, with braces
 * around children and an equals sign before a value, and Outline turns request XML into the same
 * form. A test fills the payment, queues an answer before the call that sends, then looks at the
 * result. AppliedTo, Credits and Details run in parallel, one index standing for one applied
 * transaction, so the tests watch how the three are sized and emptied separately.
 */
#include <limits>

#include "receipts/receive_payment.h"
#include "support/exchange.h"

namespace quillmar::test {
namespace {

using testing::HasSubstr;

// The amounts agree: 150.25 less the applied 100.00 and 30.00 leaves the unused 20.25. The second
// line has no date, number, balance or discount, so a read has to cope with a full line and a
// sparse one.
constexpr std::string_view kPayment = R"(ReceivePaymentRet{
    TxnID=P-1 EditSequence=17 CustomerRef{ListID=C-1 FullName=Ann} ARAccountRef{ListID=A-1 FullName=Receivable}
    TxnDate=2021-03-04 RefNumber=1001 TotalAmount=150.25 PaymentMethodRef{ListID=M-1 FullName=Cash} Memo=Thanks
    DepositToAccountRef{ListID=A-2 FullName=Bank} UnusedPayment=20.25 UnusedCredits=7.50
    AppliedToTxnRet{TxnID=I-1 TxnType=Invoice TxnDate=2021-02-01 RefNumber=501 BalanceRemaining=12.50 Amount=100.00
                    DiscountAmount=2.00 DiscountAccountRef{ListID=A-3 FullName=Discounts}}
    AppliedToTxnRet{TxnID=I-2 TxnType=Charge Amount=30.00}})";

class ReceivePaymentTest : public Exchange {
protected:
    // Building the text sends nothing, but it counts as an operation, so a Reset after it also
    // empties the line slots.
    std::string AddOutline() { return Outline(payment.GenAddXML()); }

    ReceivePayment payment;
};

TEST_F(ReceivePaymentTest, AddSendsTheHeaderAndTheCountedLines) {
    payment.RefID = u"never sent";
    payment.UnusedPayment = payment.UnusedCredits = 9;
    payment.Customer = {u"C-1", u"Ann"};
    payment.ARAccount = {u"A-1", u"Receivable"};
    payment.TransactionDate = u"3/4/2021";
    payment.RefNumber = u"1001";
    // Half a cent goes up in the request, where 150.255 becomes 150.26.
    payment.TotalAmount = 150.255;
    payment.PaymentMethod = {u"M-1", u"Cash"};
    payment.Memo = u"Thanks";
    payment.DepositToAccount = {u"A-2", u"Bank"};
    // A count of 3 sends slots 0 to 2. Slot 3 exists as well and can be written, but what it holds
    // stays out of the request.
    payment.SetAppliedToCount(3);
    payment.AppliedTo.At(0) = {u"I-1", 100, 2, {u"A-3", u"Discounts"}};
    payment.Credits.At(0) = {u"K-1", 5.5};
    // A zero payment amount is left out, while a negative discount goes out as -1.00. The credit
    // K-2 is sent even with an amount of 0, because its ID decides; the next line has a credit of
    // 8 but no ID, so its SetCredit is missing.
    payment.AppliedTo.At(1) = {u"I-2", 0, -1, {}};
    payment.Credits.At(1) = {u"K-2", 0};
    payment.AppliedTo.At(2) = {u"I-3", -1, 0, {}};
    payment.Credits.At(2) = {u"", 8};
    payment.AppliedTo.At(3).TxnID = u"spare";
    WillAnswer("ReceivePaymentAddRs", kPayment);

    ASSERT_TRUE(payment.Add()) << Utf8(payment.LastError);

    EXPECT_EQ(Outline(payment.RequestXML),
              "ReceivePaymentAddRq{ReceivePaymentAdd{CustomerRef{ListID=C-1 FullName=Ann} "
              "ARAccountRef{ListID=A-1 FullName=Receivable} TxnDate=2021-03-04 RefNumber=1001 TotalAmount=150.26 "
              "PaymentMethodRef{ListID=M-1 FullName=Cash} Memo=Thanks DepositToAccountRef{ListID=A-2 FullName=Bank} "
              "AppliedToTxnAdd{TxnID=I-1 PaymentAmount=100.00 SetCredit{CreditTxnID=K-1 AppliedAmount=5.50} "
              "DiscountAmount=2.00 DiscountAccountRef{ListID=A-3 FullName=Discounts}} "
              "AppliedToTxnAdd{TxnID=I-2 SetCredit{CreditTxnID=K-2 AppliedAmount=0.00} DiscountAmount=-1.00} "
              "AppliedToTxnAdd{TxnID=I-3 PaymentAmount=-1.00}}}");
    EXPECT_EQ(payment.RefID, u"P-1");
    // The answer has two lines, and they replace the count of 3 set above.
    EXPECT_EQ(payment.AppliedTo.Count(), 2);
    EXPECT_EQ(Utf8(payment.QBEntityXML), "");
}

TEST_F(ReceivePaymentTest, AutomaticApplicationTakesThePlaceOfTheLines) {
    payment.Customer.FullName = u"Ann";
    payment.IsAutoApply = true;
    payment.SetAppliedToCount(1);
    payment.AppliedTo.At(0).TxnID = u"I-1";

    // The date is the one a new payment starts with, cut to its day, and the total goes out as
    // 0.00 although nothing set it.
    EXPECT_EQ(AddOutline(),
              "ReceivePaymentAddRq{ReceivePaymentAdd{CustomerRef{FullName=Ann} TxnDate=2015-08-09 TotalAmount=0.00 "
              "IsAutoApply=true}}");
}

TEST_F(ReceivePaymentTest, NoReadChangesTheFlagOrTakesTheSlotsOfTheCreditsAway) {
    payment.IsAutoApply = true;
    payment.SetAppliedToCount(3);
    const auto expectFlagAndEmptySlots = [&] {
        EXPECT_TRUE(payment.IsAutoApply);
        EXPECT_EQ(payment.Credits.At(0).TxnID + payment.Credits.At(3).TxnID, u"");
        EXPECT_FALSE(payment.Credits.Has(4));
    };

    payment.AppliedTo.At(0).TxnID = u"I-1";
    // Slot 3 lies beyond the two lines of the answer, so it shows whether credits past the lines
    // read are emptied too.
    payment.Credits.At(0) = payment.Credits.At(3) = {u"K-1", 5};
    WillAnswer("ReceivePaymentAddRs", kPayment);
    ASSERT_TRUE(payment.AddFromAggregate(payment.GenAddXML()));
    expectFlagAndEmptySlots();

    // A fresh credit gives the second read something to empty; its record has no lines at all.
    payment.Credits.At(0) = {u"K-2", 6};
    LoadFromSearch(payment, "ReceivePaymentQueryRs", "ReceivePaymentRet{TxnID=P-2}");
    expectFlagAndEmptySlots();
}

TEST_F(ReceivePaymentTest, AnAmountThatIsNoNumberFailsAndNothingIsSent) {
    payment.SetAppliedToCount(1);
    // NaN cannot be written as an amount. Add reports that by its result and GenAddXML by the text
    // Error, and LastError names the element concerned.
    payment.AppliedTo.At(0).Amount = std::numeric_limits<double>::quiet_NaN();

    EXPECT_FALSE(payment.Add());
    EXPECT_EQ(Utf8(payment.GenAddXML()), "Error");

    EXPECT_THAT(Utf8(payment.LastError), HasSubstr("PaymentAmount"));
    EXPECT_TRUE(Fake().sent.empty());
}

TEST_F(ReceivePaymentTest, LoadAsksForTheLinesAndReadsTheWholeRecord) {
    WillAnswer("ReceivePaymentQueryRs", kPayment);

    ASSERT_TRUE(payment.Load(u"P-1")) << Utf8(payment.LastError);

    EXPECT_EQ(Outline(payment.RequestXML), "ReceivePaymentQueryRq{TxnID=P-1 IncludeLineItems=true}");
    EXPECT_THAT(Utf8(payment.QBEntityXML), HasSubstr("<TxnID>P-1</TxnID>"));
    EXPECT_EQ(Utf8(payment.ResponseXML), "");
    EXPECT_EQ(payment.RefID, u"P-1");
    EXPECT_EQ(payment.EditSequence, u"17");
    EXPECT_EQ(payment.TransactionDate, u"3/4/2021");
    EXPECT_EQ(payment.UnusedPayment, 20.25);
    EXPECT_EQ(payment.UnusedCredits, 7.5);
    EXPECT_THAT(payment.Details.At(0), testing::FieldsAre(u"Invoice", u"2/1/2021", u"501", 12.5));
    EXPECT_THAT(payment.Details.At(1), testing::FieldsAre(u"Charge", u"", u"", 0));
    // Reading lines makes no credit slots; SetAppliedToCount has to do that first.
    EXPECT_FALSE(payment.Credits.Has(0));
    // The remaining fields are those that an add sends.
    EXPECT_EQ(AddOutline(),
              "ReceivePaymentAddRq{ReceivePaymentAdd{CustomerRef{ListID=C-1 FullName=Ann} "
              "ARAccountRef{ListID=A-1 FullName=Receivable} TxnDate=2021-03-04 RefNumber=1001 TotalAmount=150.25 "
              "PaymentMethodRef{ListID=M-1 FullName=Cash} Memo=Thanks DepositToAccountRef{ListID=A-2 FullName=Bank} "
              "AppliedToTxnAdd{TxnID=I-1 PaymentAmount=100.00 DiscountAmount=2.00 "
              "DiscountAccountRef{ListID=A-3 FullName=Discounts}} AppliedToTxnAdd{TxnID=I-2 PaymentAmount=30.00}}}");
}

TEST_F(ReceivePaymentTest, ALoadThatFindsNoPaymentChangesNothing) {
    payment.Memo = u"mine";
    // The record has no TxnID, which makes the load fail without storing its memo.
    WillAnswer("ReceivePaymentQueryRs", "ReceivePaymentRet{Memo=theirs}");

    EXPECT_FALSE(payment.Load(u"P-1"));

    EXPECT_EQ(Utf8(payment.LastError), "Class Object failed to load properly.");
    EXPECT_EQ(payment.Memo, u"mine");
}

TEST_F(ReceivePaymentTest, AnotherPaymentInheritsNeitherDiscountsNorCredits) {
    payment.SetAppliedToCount(1);
    payment.Credits.At(0) = {u"K-1", 5};
    // The first record leaves a discount of 2.00 and its account in slot 0. The next payment puts
    // I-9 in that slot without a discount, so a leftover would show in the request.
    LoadFromSearch(payment, "ReceivePaymentQueryRs", kPayment);

    LoadFromSearch(payment, "ReceivePaymentQueryRs",
                   "ReceivePaymentRet{TxnID=P-2 CustomerRef{FullName=Bo} TxnDate=2021-05-06 TotalAmount=9.00 "
                   "AppliedToTxnRet{TxnID=I-9 Amount=9.00}}");

    EXPECT_EQ(AddOutline(),
              "ReceivePaymentAddRq{ReceivePaymentAdd{CustomerRef{FullName=Bo} TxnDate=2021-05-06 TotalAmount=9.00 "
              "AppliedToTxnAdd{TxnID=I-9 PaymentAmount=9.00}}}");
}

TEST_F(ReceivePaymentTest, ALineThatComesBackForAnotherTransactionStartsEmpty) {
    payment.SetAppliedToCount(2);
    LoadFromSearch(payment, "ReceivePaymentQueryRs", kPayment);
    payment.Credits.At(0) = {u"K-1", 5};
    payment.Credits.At(1) = {u"K-2", 6};
    // Slot 0 goes from I-1 to I-9, so its number 501 and its credit K-1 must go. Slot 1 is I-2
    // before and after, so it keeps the 30.00 that the answer omits and the credit K-2.
    WillAnswer("ReceivePaymentAddRs",
               "ReceivePaymentRet{TxnID=P-2 AppliedToTxnRet{TxnID=I-9 Amount=9.00} AppliedToTxnRet{TxnID=I-2}}");

    ASSERT_TRUE(payment.Add());

    EXPECT_EQ(payment.Details.At(0).RefNumber, u"");
    EXPECT_THAT(AddOutline(), HasSubstr("AppliedToTxnAdd{TxnID=I-9 PaymentAmount=9.00} "
                                        "AppliedToTxnAdd{TxnID=I-2 PaymentAmount=30.00 SetCredit{CreditTxnID=K-2 "));
}

TEST_F(ReceivePaymentTest, TheCountSizesTheCreditsAndARecordTheDetails) {
    payment.SetAppliedToCount(5);
    payment.Credits.At(5).TxnID = u"K-5";
    EXPECT_FALSE(payment.Details.Has(0));

    LoadFromSearch(payment, "ReceivePaymentQueryRs", kPayment);
    // The two lines of the record shrink AppliedTo so that slot 3 is gone, while Credits keeps its
    // slots up to 5.
    EXPECT_THROW(payment.AppliedTo.At(3), FrameError);
    EXPECT_EQ(payment.Credits.At(5).TxnID, u"K-5");

    // The bad count is stored even though the call throws, so Count gives -1 while the slots keep
    // what they held.
    EXPECT_THROW(payment.SetAppliedToCount(-1), FrameError);
    EXPECT_EQ(payment.AppliedTo.Count(), -1);
    EXPECT_EQ(payment.AppliedTo.At(0).TxnID, u"I-1");
    EXPECT_EQ(payment.Credits.At(5).TxnID, u"K-5");

    // A valid count starts AppliedTo and Credits afresh. Details follows the last record instead,
    // so 501 is still there and no slot 3 appears.
    payment.SetAppliedToCount(5);
    EXPECT_EQ(payment.AppliedTo.At(0).TxnID, u"");
    EXPECT_EQ(payment.Credits.At(5).TxnID, u"");
    EXPECT_EQ(payment.Details.At(0).RefNumber, u"501");
    EXPECT_FALSE(payment.Details.Has(3));
}

TEST_F(ReceivePaymentTest, APaymentWithoutLinesHasTheCountZero) {
    payment.SetAppliedToCount(2);

    LoadFromSearch(payment, "ReceivePaymentQueryRs", "ReceivePaymentRet{TxnID=P-1}");

    EXPECT_EQ(payment.AppliedTo.Count(), 0);
}

TEST_F(ReceivePaymentTest, ResetKeepsTheFlagTheEditSequenceAndSlotsThatWereNotUsed) {
    EXPECT_EQ(payment.TransactionDate, u"8/9/2015 9:05:30");
    LoadFromSearch(payment, "ReceivePaymentQueryRs", kPayment);
    payment.IsAutoApply = true;

    payment.Reset();

    // Reset empties the date rather than setting it to the current time, so TxnDate is missing
    // here.
    EXPECT_EQ(AddOutline(), "ReceivePaymentAddRq{ReceivePaymentAdd{TotalAmount=0.00 IsAutoApply=true}}");
    EXPECT_EQ(payment.RefID, u"");
    EXPECT_EQ(payment.EditSequence, u"17");
    EXPECT_EQ(payment.AppliedTo.Count(), 0);
    EXPECT_EQ(payment.AppliedTo.At(0).TxnID + payment.Details.At(0).RefNumber, u"");

    payment.AppliedTo.At(2).TxnID = u"used";  // The request above was an operation.
    payment.Reset();
    EXPECT_EQ(payment.AppliedTo.At(2).TxnID, u"");

    // No operation has run since the last reset, so the slot counts as unused and keeps its text.
    payment.AppliedTo.At(2).TxnID = u"mine";
    payment.Reset();
    EXPECT_EQ(payment.AppliedTo.At(2).TxnID, u"mine");
}

TEST_F(ReceivePaymentTest, GeneratedTextIsSentAsItStandsByAnotherObject) {
    payment.Memo = u"generated";
    const SharedText request = payment.GenAddXML();
    ASSERT_TRUE(Fake().sent.empty());
    ReceivePayment sender;
    WillAnswer("ReceivePaymentAddRs", kPayment);

    ASSERT_TRUE(sender.AddFromAggregate(request)) << Utf8(sender.LastError);

    EXPECT_EQ(Utf8(Fake().sent.at(0).body), Utf8(payment.RequestXML));
    // The memo was set on the other object, so it can only have come from the text passed in, not
    // from the fields of the sender.
    EXPECT_THAT(Utf8(sender.RequestXML), HasSubstr("generated"));
    EXPECT_EQ(sender.RefID, u"P-1");
    EXPECT_EQ(Utf8(sender.QBEntityXML), "");
}

TEST_F(ReceivePaymentTest, ABatchFailsWithItsFirstRefusalAndStillReadsTheFirstPayment) {
    // One answer carries three responses. The first refusal, 3140, gives LastError and fails the
    // call, yet the payment accepted before it is still read into RefID.
    Fake().answers.push_back(AnswerOf(Response("ReceivePaymentAddRs", kPayment) +
                                      Response("ReceivePaymentAddRs", "", 3140, "Error", "No such customer.") +
                                      Response("ReceivePaymentAddRs", "", 3120, "Error", "No such invoice.")));

    EXPECT_FALSE(payment.AddFromAggregate(payment.GenAddXML()));

    EXPECT_EQ(Utf8(payment.LastError), "No such customer.");
    EXPECT_EQ(payment.RefID, u"P-1");
}

}  // namespace
}  // namespace quillmar::test
