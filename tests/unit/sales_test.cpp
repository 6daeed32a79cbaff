/*
 * Tests the three sale classes through their requests and answers. The typed suite runs its tests
 * once each for Invoice, CreditMemo and SalesReceipt, with a dollar sign in the outlines replaced
 * by the class's name. Fill sets the properties that the outline constants describe, so the same
 * constants serve as expected requests and as records to load. A test that needs only the request
 * queues no answer: the connection is refused, but the request is already stored in RequestXML.
 * Tests for the line container, for what only one class has, and for batches of invoices follow.
 */
#include <cmath>
#include <string>
#include <type_traits>

#include "receipts/sales_receipt.h"
#include "sales/credit_memo.h"
#include "sales/invoice.h"
#include "support/exchange.h"

namespace quillmar::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// The headers below are joined from these pieces while the program starts, in the order of
// definition, so the pieces must stay above them. Elements are listed in the order in which they
// are sent.
const std::string kParties = "CustomerRef{ListID=C1 FullName=Ann} ClassRef{ListID=K1 FullName=Retail} ";
const std::string kDateAndAddresses =
    "TxnDate=2021-03-04 RefNumber=R7 "
    "BillAddress{Addr1=b1 Addr2=b2 Addr3=b3 Addr4=b4 City=Oslo State=OS PostalCode=0150} "
    "ShipAddress{Addr1=s1 Addr2=s2 Addr3=s3 Addr4=s4 City=Bergen State=VL PostalCode=5003} IsPending=true ";
const std::string kShipping =
    "DueDate=2021-04-05 SalesRepRef{ListID=P1 FullName=JD} ShipDate=2021-05-06 ShipMethodRef{ListID=M1 FullName=Post} "
    "ItemSalesTaxRef{ListID=X1 FullName=VAT} Memo=memo CustomerMsgRef{ListID=G1 FullName=Thanks} IsToBePrinted=false";

/// The headers and the line that the `Fill` functions stand for.
const std::string kOnAccountHeader = kParties + "ARAccountRef{ListID=A1 FullName=Receivable} " + kDateAndAddresses +
                                     "PONumber=PO9 TermsRef{ListID=T1 FullName=Net30} " + kShipping;
// A receipt has no receivable account, purchase order number or terms; it carries the payment
// details instead and ends with the account for the deposit.
const std::string kReceiptHeader = kParties + kDateAndAddresses +
                                   "CheckNumber=101 PaymentMethodRef{ListID=Y1 FullName=Cash} " + kShipping +
                                   " DepositToAccountRef{ListID=D1 FullName=Bank}";
// The amount is sent as it was set, not worked out: 2.5 * 1.125 would be 2.8125, hence 2.81.
const std::string kLine =
    "{ItemRef{ListID=I1 FullName=Bolt} Desc=Steel Quantity=2.5 Rate=1.125 ClassRef{ListID=K2 FullName=Tools} "
    "Amount=2.80 ServiceDate=2021-06-07 SalesTaxCodeRef{ListID=Z1 FullName=Tax}}";

// Each line gets its own text, b1 to b4 or s1 to s4, so a swapped line or address shows up in the
// outline.
void FillAddress(qbxml::Address& address, std::string_view line, TextView city, TextView state, TextView postalCode) {
    address.Addr1 = Concat(line, 1);
    address.Addr2 = Concat(line, 2);
    address.Addr3 = Concat(line, 3);
    address.Addr4 = Concat(line, 4);
    address.City = city;
    address.State = state;
    address.PostalCode = postalCode;
}

void FillShared(SaleFields& sale) {
    sale.Customer = {u"C1", u"Ann"};
    sale.Class = {u"K1", u"Retail"};
    sale.SalesRep = {u"P1", u"JD"};
    sale.ShipMethod = {u"M1", u"Post"};
    sale.TaxItem = {u"X1", u"VAT"};
    sale.CustomerMessage = {u"G1", u"Thanks"};
    FillAddress(sale.BillingAddress, "b", u"Oslo", u"OS", u"0150");
    FillAddress(sale.ShippingAddress, "s", u"Bergen", u"VL", u"5003");
    // Dates are read month first, so 3/4/2021 is 4 March, and the time of day does not reach
    // TxnDate.
    sale.TransactionDate = u"3/4/2021 15:04:05";
    sale.DueDate = u"4/5/2021";
    sale.ShipDate = u"5/6/2021";
    sale.RefNumber = u"R7";
    sale.Memo = u"memo";
    sale.isPending = true;
    // Sizing to one line gives the slots 0 and 1, of which only the first is counted and sent.
    sale.Items.Recreate(1);
    sale.Items.At(0) = {.Item = {u"I1", u"Bolt"},
                        .Class = {u"K2", u"Tools"},
                        .TaxCode = {u"Z1", u"Tax"},
                        .Group = {u"never", u"sent"},
                        .Description = u"Steel",
                        .ServiceDate = u"6/7/2021",
                        .Quantity = 2.5,
                        .Rate = 1.125,
                        .Amount = 2.8};
    sale.Items.At(1).Description = u"The spare slot is never sent.";
}

void Fill(SaleOnAccountFields& sale) {
    FillShared(sale);
    sale.ARAccount = {u"A1", u"Receivable"};
    sale.Terms = {u"T1", u"Net30"};
    sale.PONumber = u"PO9";
}

void Fill(SalesReceiptFields& sale) {
    FillShared(sale);
    sale.CheckNumber = u"101";
    sale.PaymentMethod = {u"Y1", u"Cash"};
    sale.DepositToAccount = {u"D1", u"Bank"};
}

/// The least that can be added: a customer and lines that are empty.
void FillLeast(SaleFields& sale, std::int16_t lines = 1) {
    sale.Customer.FullName = u"Ann";
    sale.Items.Recreate(lines);
}

/// What holds for all three classes. In its outlines "$" stands for the class's name.
template <class Record>
class SaleTest : public Exchange {
protected:
    static constexpr bool kIsInvoice = std::is_same_v<Record, Invoice>;
    static constexpr bool kIsCreditMemo = std::is_same_v<Record, CreditMemo>;
    static constexpr bool kIsReceipt = std::is_same_v<Record, SalesReceipt>;

    // The replacement hits each dollar sign in the outline, so a value in a test record cannot
    // contain a literal one.
    static std::string Own(std::string_view outline) {
        const TextView onAccount = kIsInvoice ? u"Invoice" : u"CreditMemo";
        return Utf8(ReplaceAll(Concat(outline), u"$", kIsReceipt ? u"SalesReceipt" : onAccount));
    }

    static void Answer(std::string_view response, std::string_view outline) { WillAnswer(Own(response), Own(outline)); }

    // A failed ASSERT returns from this helper only: the test is marked as failed, but its body
    // goes on after the call.
    void LoadRecord(const std::string& content) {
        Answer("$QueryRs", "$Ret{" + content + "}");
        ASSERT_TRUE(sale.Load(u"any")) << Error();
    }

    std::string Sent() const { return Outline(sale.RequestXML); }
    std::string Error() const { return Utf8(sale.LastError); }

    /// The requests themselves, which are stored before the connection is refused.
    std::string AddRequest() { return sale.Add(), Sent(); }
    // The comma operator throws away the result and makes sure that the update has run before its
    // request is outlined.
    std::string UpdateRequest() { return sale.Update(), Sent(); }

    const std::string header = kIsReceipt ? kReceiptHeader : kOnAccountHeader;
    Record sale;
};

using Sales = testing::Types<Invoice, CreditMemo, SalesReceipt>;
// The empty last argument keeps compilers from complaining about a variadic macro without
// arguments.
TYPED_TEST_SUITE(SaleTest, Sales, );

TYPED_TEST(SaleTest, AddSendsEveryProperty) {
    // Members need this-> throughout the typed tests, because the base class depends on the type
    // parameter and is not searched for plain names.
    Fill(this->sale);
    EXPECT_EQ(this->AddRequest(), this->Own("$AddRq{$Add{" + this->header + " $LineAdd" + kLine + "}}"));
}

TYPED_TEST(SaleTest, AddLeavesOutWhatIsEmptyAndDatesTheSaleToday) {
    FillLeast(this->sale, 2);
    this->sale.isToBePrinted = true;
    this->sale.Items.At(1).ServiceDate = u"soon";

    // A service date that cannot be read is left out like an empty one, and empty lines are still
    // sent, so their number is kept. IsPending appears because a flag has no empty state.
    EXPECT_EQ(this->AddRequest(), this->Own("$AddRq{$Add{CustomerRef{FullName=Ann} TxnDate=2015-08-09 IsPending=false "
                                            "IsToBePrinted=true $LineAdd= $LineAdd=}}"));
    // The date filled in for the request is also written back to the property, month first and
    // without leading zeros.
    EXPECT_EQ(this->sale.TransactionDate, u"8/9/2015");
}

TYPED_TEST(SaleTest, AddSendsNegativeNumbers) {
    FillLeast(this->sale);
    ItemLine& line = this->sale.Items.At(0);
    line.Quantity = -2;
    line.Rate = -0.5025;
    line.Amount = -1.005;

    // The amount is rounded away from zero to two places, while the rate keeps its four.
    EXPECT_THAT(this->AddRequest(), HasSubstr("LineAdd{Quantity=-2 Rate=-0.5025 Amount=-1.01}"));
}

TYPED_TEST(SaleTest, AddChecksCustomerThenLinesThenConnectionThenValues) {
    // Each call runs Add again, so the steps below remove one obstacle at a time and meet the
    // next.
    const auto failure = [&] { return this->sale.Add() ? "none" : this->Error(); };
    this->sale.RemoteHost = u"relay";

    EXPECT_EQ(failure(), "You must set a customer reference before calling the add method");
    this->sale.Customer.ListID = u"C1";
    EXPECT_EQ(failure(), "You must set the item count before calling the add method");
    this->sale.Items.Recreate(1);
    EXPECT_EQ(failure(), "You must set the remote port value when specifying a remote host.");
    // The sale has not been dated yet, so today's date is filled in only after the connection
    // settings have been accepted.
    EXPECT_EQ(this->sale.TransactionDate, u"");
    this->sale.RemotePort = 80;
    this->sale.Items.At(0).Amount = NAN;
    EXPECT_THAT(failure(), HasSubstr("Amount"));

    EXPECT_TRUE(Fake().sent.empty());
    // NaN makes writing fail, and a request that could not be written completely is not stored.
    EXPECT_EQ(Utf8(this->sale.RequestXML), "");
}

TYPED_TEST(SaleTest, AddReadsTheStoredRecordButDoesNotCountAsALoad) {
    Fill(this->sale);
    this->Answer("$AddRs", "$Ret{TxnID=T9 EditSequence=1 Subtotal=7.00 $LineRet{Amount=3.00} $LineRet{Amount=4.00}}");

    ASSERT_TRUE(this->sale.Add()) << this->Error();

    EXPECT_EQ(this->sale.RefID, u"T9");
    EXPECT_EQ(this->sale.SubTotal, 7);
    // The answer has no Memo, so the one set before stays. The lines are different: they are built
    // anew from the answer, and the description from Fill is gone.
    EXPECT_EQ(this->sale.Memo, u"memo");
    EXPECT_EQ(this->sale.Items.Count(), 2);
    EXPECT_EQ(this->sale.Items.At(0).Description, u"");
    EXPECT_EQ(Utf8(this->sale.ResponseXML), "");
    // Add fills in the RefID, yet that is not enough for Update, which insists on a load.
    EXPECT_FALSE(this->sale.Update());
    EXPECT_EQ(this->Error(), "You must first load the object before calling the update method");
}

TYPED_TEST(SaleTest, AddKeepsItsAnswerAsASearchResultUnlessItIsACreditMemos) {
    FillLeast(this->sale);
    // The memo contains the name of the add response, both as a word and as something like a tag.
    // Only the real tags may be renamed when the answer is turned into a search result.
    const std::string record = this->Own("$Ret{TxnID=T9 Memo='$AddRs &lt;$AddRs>'}");
    this->Answer("$AddRs", record);

    ASSERT_TRUE(this->sale.Add()) << this->Error();

    const Text searchResult = AnswerOf(Response(this->Own("$QueryRs"), record));
    EXPECT_EQ(Utf8(this->sale.QBEntityXML), this->kIsCreditMemo ? "" : Utf8(searchResult));
}

TYPED_TEST(SaleTest, ARefusedAddLosesNothing) {
    Fill(this->sale);
    this->WillRefuse(this->Own("$AddRs"), "No such item.");

    EXPECT_FALSE(this->sale.Add());

    EXPECT_EQ(this->Error(), "No such item.");
    const std::string refused = this->Sent();
    // Sending the same sale again must produce the same request, which shows that the refusal
    // changed none of the properties sent.
    EXPECT_EQ(this->AddRequest(), refused);
}

TYPED_TEST(SaleTest, LoadsAskForLinesExceptInTheOnlineEdition) {
    const std::string end = this->kIsInvoice ? " OwnerID=0}" : "}";

    this->sale.Load(u"T9");
    EXPECT_EQ(this->Sent(), this->Own("$QueryRq{TxnID=T9 IncludeLineItems=true" + end));

    // The mode is read when the request is built, so changing it affects the next load of the same
    // object.
    this->sale.QBConnMode = kOnlineEditionMode;
    this->sale.LoadByRef(u"R7");
    EXPECT_EQ(this->Sent(), this->Own("$QueryRq{RefNumber=R7" + end));
}

TYPED_TEST(SaleTest, EachLoadKeepsTheAnswerWhereItsClassDoes) {
    for (const bool isByRef : {false, true}) {
        // A new object for each way of loading keeps the texts stored by the first pass out of the
        // second.
        TypeParam fresh;
        this->Answer("$QueryRs", "$Ret{TxnID=first} $Ret{TxnID=second}");
        const std::string answer = Utf8(Fake().answers.back());

        ASSERT_TRUE(isByRef ? fresh.LoadByRef(u"R7") : fresh.Load(u"first"));

        EXPECT_EQ(fresh.RefID, u"first");
        EXPECT_EQ(Utf8(fresh.QBEntityXML), answer);
        // An invoice keeps the response after both loads, a credit memo only after Load, and a
        // receipt after neither. The text in QBEntityXML is kept by all three.
        const bool keepsResponse = this->kIsInvoice || (this->kIsCreditMemo && !isByRef);
        EXPECT_EQ(Utf8(fresh.ResponseXML), keepsResponse ? answer : "") << "by reference number: " << isByRef;
    }
}

TYPED_TEST(SaleTest, LoadReadsEveryProperty) {
    this->LoadRecord("TxnID=T9 EditSequence=5 " + this->header + " Subtotal=2.80 SalesTaxTotal=0.70 $LineRet" + kLine);

    EXPECT_EQ(this->sale.SubTotal, 2.8);
    EXPECT_EQ(this->sale.SalesTaxTotal, 0.7);
    EXPECT_EQ(this->sale.TransactionDate, u"3/4/2021");
    // What was loaded goes back out unchanged, so the same constants check reading and writing.
    // The totals are read but not sent.
    EXPECT_EQ(this->AddRequest(), this->Own("$AddRq{$Add{" + this->header + " $LineAdd" + kLine + "}}"));
}

TYPED_TEST(SaleTest, AGroupLineTakesUpAnEmptyPlace) {
    this->LoadRecord(
        "TxnID=T9 $LineRet{Desc=first} $LineGroupRet{ItemGroupRef{ListID=G} Desc=group $LineRet{Desc=member}} "
        "$LineRet{Desc=last}");

    std::vector<std::string> descriptions;
    for (const ItemLine& line : this->sale.Items.Counted()) descriptions.push_back(Utf8(line.Description));
    // The group holds the second place, so the lines after it keep their positions, but neither
    // its description nor the line inside it is taken over.
    EXPECT_THAT(descriptions, testing::ElementsAre("first", "", "last"));
    EXPECT_TRUE(this->sale.Items.At(1).Group.IsEmpty());
}

TYPED_TEST(SaleTest, AFailedLoadLeavesTheRecord) {
    std::string tooManyLines;
    // A 16-bit count ends at 32767, so this is one line too many.
    for (int i = 0; i < 32768; ++i) tooManyLines += " $LineRet=";
    const std::pair<std::string, std::string> cases[] = {
        {"", "The answer holds no $ record."},
        {"$Ret{Memo=other}", this->kIsCreditMemo ? "CreditMemo Object failed to load properly."
                                                 : "Invoice Object failed to load properly."},
        {"$Ret{TxnID=other Memo=other" + tooManyLines + "}", "Overflow"},
    };
    this->LoadRecord("TxnID=T9 Memo=mine $LineRet{Amount=3.00}");

    // In the last case TxnID and Memo come before the lines that overflow. Values must therefore
    // not be taken over until the whole record has been read, or the old ones would be lost here.
    for (const auto& [records, error] : cases) {
        this->Answer("$QueryRs", records);
        EXPECT_FALSE(this->sale.Load(u"other"));
        EXPECT_THAT(this->Error(), testing::StartsWith(this->Own(error)));
        EXPECT_EQ(this->sale.RefID, u"T9");
        EXPECT_EQ(this->sale.Memo, u"mine");
        EXPECT_EQ(this->sale.Items.At(0).Amount, 3);
    }
}

TYPED_TEST(SaleTest, UpdateSendsTheWholeHeaderAndNoLine) {
    // The load supplies the two keys of the request, and Fill does not touch them.
    this->LoadRecord("TxnID=T9 EditSequence=5");
    Fill(this->sale);

    EXPECT_EQ(this->UpdateRequest(), this->Own("$ModRq{$Mod{TxnID=T9 EditSequence=5 " + this->header + "}}"));
}

TYPED_TEST(SaleTest, UpdateClearsWhatIsEmptyAndCarriesNothingOfAnEarlierRecord) {
    this->LoadRecord("TxnID=T8 EditSequence=4 " + this->header);
    this->LoadRecord("TxnID=T9 EditSequence=5");

    // Empty properties are sent as empty elements so that they clear the stored values. The three
    // dates are the exception and are left out when empty, which is why TxnDate, DueDate and
    // ShipDate are missing from this expectation. The first load had set nearly everything, so a
    // leftover would show.
    const std::string address = "Address{Addr1= Addr2= Addr3= Addr4= City= State= PostalCode=} ";
    const std::string middle = "RefNumber= Bill" + address + "Ship" + address + "IsPending=false ";
    const std::string end = " SalesRepRef= ShipMethodRef= ItemSalesTaxRef= Memo= CustomerMsgRef= IsToBePrinted=false";
    const std::string own = this->kIsReceipt ? middle + "CheckNumber= PaymentMethodRef=" + end + " DepositToAccountRef="
                                             : "ARAccountRef= " + middle + "PONumber= TermsRef=" + end;
    EXPECT_EQ(this->UpdateRequest(),
              this->Own("$ModRq{$Mod{TxnID=T9 EditSequence=5 CustomerRef= ClassRef= " + own + "}}"));
}

TYPED_TEST(SaleTest, UpdateTakesOnlyTheEditSequenceAndOnlyOnSuccess) {
    this->LoadRecord("TxnID=T9 EditSequence=5 Memo=mine");
    const std::string loaded = Utf8(this->sale.QBEntityXML);

    this->WillRefuse(this->Own("$ModRs"), "Out of date.");
    EXPECT_FALSE(this->sale.Update());
    EXPECT_EQ(this->Error(), "Out of date.");
    EXPECT_EQ(this->sale.EditSequence, u"5");

    this->Answer("$ModRs", "$Ret{TxnID=T9 EditSequence=6 Memo=theirs}");
    EXPECT_TRUE(this->sale.Update()) << this->Error();
    // The next update sends this number, so it has to be taken over. The rest of the answer is
    // ignored, and both the memo and the stored search result stay as they were.
    EXPECT_EQ(this->sale.EditSequence, u"6");
    EXPECT_EQ(this->sale.Memo, u"mine");
    EXPECT_EQ(Utf8(this->sale.QBEntityXML), loaded);
}

TYPED_TEST(SaleTest, ResetEmptiesTheRecordButLeavesItLoaded) {
    // A TxnID that is present but empty is enough for a load to succeed, unlike one that is
    // missing. The update request of this record is the pattern for an emptied one.
    this->LoadRecord("TxnID= EditSequence=");
    const std::string empty = this->UpdateRequest();
    this->LoadRecord("TxnID=T9 EditSequence=5 " + this->header + " Subtotal=2.80 $LineRet" + kLine);
    // Without this check the comparison at the end would also pass if updates sent nothing of the
    // record.
    EXPECT_NE(this->UpdateRequest(), empty);

    this->sale.Reset();

    // The message comes from the update just refused; only the credit memo clears it on Reset.
    EXPECT_EQ(this->Error(), this->kIsCreditMemo ? "" : "The connection was refused.");
    EXPECT_EQ(this->sale.SubTotal, 0);
    EXPECT_EQ(this->sale.Items.Count(), 0);
    // Even with a count of zero there is a slot 0, and it is empty.
    EXPECT_EQ(this->sale.Items.At(0).Description, u"");
    EXPECT_EQ(this->UpdateRequest(), empty);
}

TEST(ItemLinesTest, HaveTheSlotsFromZeroToTheirCountOnceTheyAreSized) {
    Lines<ItemLine> lines;
    EXPECT_THROW(lines.At(0), FrameError);

    // A size of 2 gives three slots, 0 to 2, and the last of them is the spare one.
    lines.Recreate(2);
    lines.At(2).Amount = 5;
    EXPECT_THROW(lines.At(3), FrameError);
    EXPECT_THROW(lines.At(-1), FrameError);

    // The negative count is stored although the call throws, while the old slots and their
    // contents stay within reach. Code that walks the lines has to cope with a count of -1, as
    // Counted does by giving nothing.
    EXPECT_THROW(lines.Recreate(-1), FrameError);
    EXPECT_EQ(lines.Count(), -1);
    EXPECT_TRUE(lines.Counted().empty());
    EXPECT_EQ(lines.At(2).Amount, 5);

    // The same size again still means new lines: the amount of 5 is gone.
    lines.Recreate(2);
    EXPECT_EQ(lines.At(2).Amount, 0);
}

using CreditMemoTest = SaleTest<CreditMemo>;

TEST_F(CreditMemoTest, ReadsItsTotalsAndNoPercentage) {
    // BalanceRemaining is filled from an element with another name, CreditRemaining, and a
    // percentage in the answer is passed over.
    LoadRecord("TxnID=T9 TotalAmount=30.00 CreditRemaining=12.50 $LineRet{RatePercent=5}");

    EXPECT_EQ(sale.TotalAmount, 30);
    EXPECT_EQ(sale.BalanceRemaining, 12.5);
    EXPECT_EQ(sale.Items.At(0).RatePercent, 0);
}

using InvoiceTest = SaleTest<Invoice>;

TEST_F(InvoiceTest, ReadsWhatOnlyAnInvoiceHas) {
    LoadRecord(
        "TxnID=T9 IsFinanceCharge=true AppliedAmount=-20.00 BalanceRemaining=10.25 IsPaid=false "
        "$LineRet{RatePercent=-7.5} $LineGroupRet= DataExtRet{DataExtName=Colour DataExtValue=red}");

    EXPECT_TRUE(sale.isFinanceCharge);
    EXPECT_FALSE(sale.isPaid);
    EXPECT_EQ(sale.AppliedAmount, -20);
    EXPECT_EQ(sale.BalanceRemaining, 10.25);
    EXPECT_EQ(sale.Items.At(0).RatePercent, -7.5);
    // A plain line has the type 1, and the place that a group line takes up has 0.
    EXPECT_EQ(sale.Items.At(0).TypeID, 1);
    EXPECT_EQ(sale.Items.At(1).TypeID, 0);
    EXPECT_EQ(sale.DataExt.Find(u"COLOUR"), u"red");

    // The second record brings the same field in another spelling. Find ignores case, so blue must
    // have replaced red and not merely joined it.
    LoadRecord("TxnID=T9 IsPaid=true DataExtRet{DataExtName=colour DataExtValue=blue}");
    EXPECT_TRUE(sale.isPaid);
    EXPECT_EQ(sale.DataExt.Find(u"Colour"), u"blue");

    sale.Reset();
    EXPECT_EQ(sale.DataExt.Find(u"Colour"), u"");
}

TEST_F(InvoiceTest, GenAddXMLGivesWhatAddSendsWithThePercentageInPlaceOfTheRate) {
    Fill(sale);
    sale.Items.At(0).RatePercent = -7.5;

    const std::string generated = Utf8(sale.GenAddXML());

    // Generating stores the request but opens no connection. Add, called afterwards on the same
    // sale, must send exactly this text; it fails for want of an answer, but the fake has recorded
    // the body by then.
    EXPECT_TRUE(Fake().sent.empty());
    EXPECT_EQ(Utf8(sale.RequestXML), generated);
    EXPECT_THAT(Sent(), HasSubstr("Quantity=2.5 RatePercent=-7.5 ClassRef"));
    sale.Add();
    EXPECT_EQ(Utf8(Fake().sent.at(0).body), generated);
}

TEST_F(InvoiceTest, GenAddXMLGivesTheWordErrorWhenItFails) {
    // The caller gets a word in place of XML and has to look in LastError for the reason.
    EXPECT_EQ(Utf8(sale.GenAddXML()), "Error");
    EXPECT_EQ(Error(), "You must set a customer reference before calling the add method");
}

class InvoiceBatchTest : public InvoiceTest {
protected:
    // One answer carries the responses to the whole batch. The text handed over is fixed, so the
    // outcome depends on the answer alone.
    bool SendBatch(const Text& responses) {
        Fake().answers.push_back(AnswerOf(responses));
        return sale.AddFromAggregate(SharedText(Text(u"the caller's text")));
    }

    static Text Accepted(const std::string& id) { return Response("InvoiceAddRs", "InvoiceRet{TxnID=" + id + "}"); }
    static Text Refused(std::string_view message) { return Response("InvoiceAddRs", "", 3140, "Error", message); }
};

TEST_F(InvoiceBatchTest, SendsTheTextAsItIsAndReadsTheFirstInvoice) {
    // The second response has a warning, and that does not make the batch fail.
    ASSERT_TRUE(SendBatch(Accepted("T1") + Response("InvoiceAddRs", "InvoiceRet{TxnID=T2}", 530, "Warn"))) << Error();

    EXPECT_EQ(Fake().sent.at(0).body, u"the caller's text");
    EXPECT_EQ(sale.RefID, u"T1");
    EXPECT_THAT(Utf8(sale.QBEntityXML), Not(HasSubstr("AddRs")));
    EXPECT_FALSE(sale.Update());
    // The update was refused before anything was sent, because a batch does not count as a load.
    EXPECT_EQ(Fake().sent.size(), 1U);
}

TEST_F(InvoiceBatchTest, TheFirstInvoiceInheritsNothingFromTheLastOneBuilt) {
    Fill(sale);

    ASSERT_TRUE(SendBatch(Accepted("T1") + Accepted("T2"))) << Error();

    // Joining the two texts lets one comparison show that both are empty.
    EXPECT_EQ(sale.Memo + sale.BillingAddress.City, u"");
}

TEST_F(InvoiceBatchTest, AnotherInvoiceInheritsNothingFromTheFirst) {
    ASSERT_TRUE(SendBatch(Response("InvoiceAddRs", "InvoiceRet{TxnID=T1 Memo=first}"))) << Error();

    LoadFromSearch(sale, "InvoiceQueryRs", "InvoiceRet{TxnID=T2}");

    EXPECT_EQ(sale.Memo, u"");
}

TEST_F(InvoiceBatchTest, FailsWithTheFirstRefusalAndShowsWhatWasAccepted) {
    // Two refusals surround no success between them, so the message tells which one is reported:
    // the first. The batch fails as a whole, yet the first invoice is read and the accepted T4 can
    // still be found in the stored result.
    EXPECT_FALSE(SendBatch(Accepted("T1") + Refused("second") + Refused("third") + Accepted("T4")));
    EXPECT_EQ(Error(), "second");
    EXPECT_EQ(sale.RefID, u"T1");
    EXPECT_THAT(Utf8(sale.QBEntityXML), HasSubstr("<TxnID>T4<"));

    EXPECT_FALSE(SendBatch(Refused("first") + Accepted("T6")));
    EXPECT_EQ(Error(), "first");
    // The record is read from the first response only. That one was refused, so the sale keeps T1
    // although T6 was accepted.
    EXPECT_EQ(sale.RefID, u"T1");
    EXPECT_THAT(Utf8(sale.QBEntityXML), HasSubstr("<TxnID>T6<"));
}

TEST_F(InvoiceBatchTest, FailsOnAnotherResponseAndOnAnArgumentThatIsNoText) {
    EXPECT_FALSE(SendBatch(Response("CheckAddRs", "CheckRet{TxnID=T1}")));
    EXPECT_FALSE(SendBatch(Response("InvoiceModRs", "InvoiceRet{TxnID=T1}")));
    EXPECT_EQ(sale.RefID, u"");

    // The conversion of the argument throws, and the caller sees that as an ordinary failure with
    // a message. The count below stays at the two batches above, so nothing was sent.
    EXPECT_FALSE(sale.AddFromAggregate(Converted<SharedText>::By([]() -> SharedText { throw TypeMismatch(); })));
    EXPECT_EQ(Error(), "Type mismatch");
    EXPECT_EQ(Fake().sent.size(), 2U);
}

}  // namespace
}  // namespace quillmar::test
