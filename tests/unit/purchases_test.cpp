/*
 * Runs purchase orders, checks and journal entries against scripted answers and compares the
 * requests they build with outlines. The tests fill or load an object, queue an answer and then
 * call an operation such as Add, Load, Update or Delete. The three kinds keep different state: a
 * purchase order needs a load before an update and holds its line identifiers beside the items, a
 * check has expenses and items, and a journal entry has debits and credits. The reset tests pin
 * down which fields and slots survive, which for some of them depends on whether an operation ran
 * since the last reset.
 */
#include "purchases/check.h"
#include "purchases/journal_entry.h"
#include "purchases/purchase_order.h"
#include "support/exchange.h"

namespace quillmar::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

/// An address whose parts are the mark followed by 1 to 7.
qbxml::Address MarkedAddress(std::string_view mark) {
    qbxml::Address address;
    int number = 0;
    // ForEachPart visits Addr1 to Addr4, City, State and PostalCode in that order, so with the
    // mark v the city is v5 and the postal code v7. Two parts swapped in a request would show at
    // once.
    ForEachPart(address, [&](std::string_view /*part*/, Text& text) { text = Concat(mark, ++number); });
    return address;
}

// Purchase orders

constexpr std::string_view kOrder = R"(PurchaseOrderRet{
    TxnID=O-1 EditSequence=17 VendorRef{ListID=V-1 FullName=Mill} ClassRef{ListID=K-1 FullName=East}
    ShipToEntityRef{ListID=C-1 FullName=Ann} TxnDate=2021-03-04 RefNumber=1001
    VendorAddress{Addr1=v1 Addr2=v2 Addr3=v3 Addr4=v4 City=v5 State=v6 PostalCode=v7 Country=unread}
    ShipAddress{Addr1=s1 Addr2=s2 Addr3=s3 Addr4=s4 City=s5 State=s6 PostalCode=s7}
    TermsRef{ListID=T-1 FullName=Net30} DueDate=2021-04-05 ExpectedDate=2021-05-06
    ShipMethodRef{ListID=S-1 FullName=Rail} IsManuallyClosed=true IsFullyReceived=true Memo=Urgent VendorMsg=Thanks
    IsToBePrinted=true IsTaxIncluded=true
    PurchaseOrderLineRet{TxnLineID=L-1 ItemRef{ListID=I-1 FullName=Oak} Desc=Planks Quantity=3 Rate=2.125
                         ClassRef{ListID=K-2 FullName=West} Amount=6.38 ServiceDate=2021-06-07
                         SalesTaxCodeRef{ListID=X-1 FullName=Tax}}
    PurchaseOrderLineRet{TxnLineID=L-2 Desc=Note}})";

class PurchaseOrderTest : public Exchange {
protected:
    // The order is filled from a search result, so a load made here adds nothing to the list of
    // requests sent.
    void Load(std::string_view outline = kOrder) { LoadFromSearch(order, "PurchaseOrderQueryRs", outline); }

    /// Updates the order and gives the outline of the request.
    std::string Update() {
        // The new EditSequence is taken from this answer and the memo is not, so a memo of unread
        // in the order would mean that an update reads too much. The answer must be queued before
        // Update runs.
        WillAnswer("PurchaseOrderModRs", "PurchaseOrderRet{TxnID=O-1 EditSequence=18 Memo=unread}");
        EXPECT_TRUE(order.Update()) << Utf8(order.LastError);
        return Outline(order.RequestXML);
    }

    PurchaseOrder order;
};

TEST_F(PurchaseOrderTest, AddSendsTheHeaderAndTheLinesNegativeOnesIncluded) {
    // The tax elements are expected with 6.0; with 5.0 an update leaves them out.
    order.QBXMlversion = u"6.0";
    order.Vendor = {u"V-1", u"Mill"};
    order.Class = {u"K-1", u"East"};
    order.ShipToEntity = {u"C-1", u"Ann"};
    order.Terms = {u"T-1", u"Net30"};
    order.ShipMethod = {u"S-1", u"Rail"};
    order.VendorAddress = MarkedAddress("v");
    order.ShippingAddress = MarkedAddress("s");
    order.TransactionDate = u"3/4/2021";
    order.DueDate = u"4/5/2021";
    order.ExpectedDate = u"5/6/2021";
    order.RefNumber = u"1001";
    order.Memo = u"Urgent";
    order.VendorMessage = u"Thanks";
    order.isTaxIncluded = true;
    // Three items fill slots 0 to 2. Slot 3 is there as well, and what is written to it below must
    // not be sent.
    order.Items.Recreate(3);
    // The fourth reference, G-1, has no element in the expected request.
    order.Items.At(0) = {
        {u"I-1", u"Oak"}, {u"K-2", u"West"}, {u"X-1", u"Tax"}, {u"G-1", u"Kit"}, u"Planks", u"6/7/2021", 3, 2.125};
    // The amount is 3 times 2.125, or 6.375, and goes out rounded to 6.38, whereas the rate keeps
    // its three decimals.
    order.Items.At(0).Amount = 6.375;
    order.Items.At(1).Quantity = -1;
    order.Items.At(1).Rate = -2;
    order.Items.At(1).Amount = -3;
    order.Items.At(2).Description = u"Note";
    // Text that is no date is dropped, so the line goes out with its description alone.
    order.Items.At(2).ServiceDate = u"soon";
    order.Items.At(3).Description = u"spare";
    WillAnswer("PurchaseOrderAddRs", kOrder);

    ASSERT_TRUE(order.Add()) << Utf8(order.LastError);

    EXPECT_EQ(Outline(order.RequestXML),
              "PurchaseOrderAddRq{PurchaseOrderAdd{VendorRef{ListID=V-1 FullName=Mill} "
              "ClassRef{ListID=K-1 FullName=East} ShipToEntityRef{ListID=C-1 FullName=Ann} TxnDate=2021-03-04 "
              "RefNumber=1001 "
              "VendorAddress{Addr1=v1 Addr2=v2 Addr3=v3 Addr4=v4 City=v5 State=v6 PostalCode=v7} "
              "ShipAddress{Addr1=s1 Addr2=s2 Addr3=s3 Addr4=s4 City=s5 State=s6 PostalCode=s7} "
              "TermsRef{ListID=T-1 FullName=Net30} DueDate=2021-04-05 ExpectedDate=2021-05-06 "
              "ShipMethodRef{ListID=S-1 FullName=Rail} Memo=Urgent VendorMsg=Thanks IsToBePrinted=false "
              "IsTaxIncluded=true "
              "PurchaseOrderLineAdd{ItemRef{ListID=I-1 FullName=Oak} Desc=Planks Quantity=3 Rate=2.125 "
              "ClassRef{ListID=K-2 FullName=West} Amount=6.38 ServiceDate=2021-06-07 "
              "SalesTaxCodeRef{ListID=X-1 FullName=Tax}} "
              "PurchaseOrderLineAdd{Quantity=-1 Rate=-2 Amount=-3.00} PurchaseOrderLineAdd{Desc=Note}}}");
    // The answer has two lines, so the count falls from 3 to 2, and the line identifiers come with
    // them.
    EXPECT_EQ(order.Items.Count(), 2);
    EXPECT_EQ(order.LineIDs.At(1), u"L-2");
}

TEST_F(PurchaseOrderTest, AddChecksTheVendorThenTheCountThenTheConnection) {
    const auto failure = [&] { return order.Add() ? "none" : Utf8(order.LastError); };
    // The host is set without a port from the start, so three faults are present together. Mending
    // one at a time shows the order in which Add looks for them.
    order.RemoteHost = u"relay";
    EXPECT_EQ(failure(), "You must set a Vendor reference before calling the add method");
    order.Vendor.FullName = u"Mill";
    EXPECT_EQ(failure(), "You must set the item count before calling the add method");
    order.Items.Recreate(1);
    EXPECT_EQ(failure(), "You must set the remote port value when specifying a remote host.");
    // Add fills in a missing date after these checks, so an attempt that fails them leaves the
    // date empty.
    EXPECT_EQ(order.TransactionDate, u"");
}

TEST_F(PurchaseOrderTest, AnOrderWithoutADateIsDatedTodayEvenIfItIsRefused) {
    order.Vendor.FullName = u"Mill";
    order.Items.Recreate(1);
    WillRefuse("PurchaseOrderAddRs", "No such vendor.");

    EXPECT_FALSE(order.Add());

    // An item with nothing in it is still sent, as an empty line, since the count decides how many
    // go out.
    EXPECT_EQ(Outline(order.RequestXML),
              "PurchaseOrderAddRq{PurchaseOrderAdd{VendorRef{FullName=Mill} TxnDate=2015-08-09 IsToBePrinted=false "
              "PurchaseOrderLineAdd=}}");
    EXPECT_EQ(Utf8(order.LastError), "No such vendor.");
    // The date put in for the request stays in the order, as a day without a time, even though the
    // answer was a refusal.
    EXPECT_EQ(order.TransactionDate, u"8/9/2015");
    // The answer to the add is kept under the name of a query answer, the form in which a search
    // result is loaded.
    EXPECT_THAT(Utf8(order.QBEntityXML), HasSubstr("<PurchaseOrderQueryRs "));
}

TEST_F(PurchaseOrderTest, AnAddedOrderCanBeUpdatedOnceItsAnswerIsLoaded) {
    order.Vendor.FullName = u"Mill";
    order.Items.Recreate(1);
    // The memo equals the name of the answer's element. Renaming the answer for a later load must
    // change the element and leave such text alone.
    WillAnswer("PurchaseOrderAddRs", "PurchaseOrderRet{TxnID=O-1 EditSequence=17 Memo=PurchaseOrderAddRs}");
    ASSERT_TRUE(order.Add());
    // Add by itself does not make the order ready for an update; loading the kept answer does.
    EXPECT_FALSE(order.Update());
    EXPECT_EQ(Utf8(order.LastError), "You must first load the object before calling the update method");

    order.SetSearchResultXML(order.QBEntityXML);
    ASSERT_TRUE(order.LoadFromSearchResultXML(0)) << Utf8(order.LastError);

    EXPECT_THAT(Update(), HasSubstr(" Memo=PurchaseOrderAddRs "));
}

TEST_F(PurchaseOrderTest, LoadsAskForTheLinesExceptOfTheOnlineEdition) {
    WillAnswer("PurchaseOrderQueryRs", kOrder);
    EXPECT_TRUE(order.LoadByRef(u"1001"));
    EXPECT_EQ(Outline(order.RequestXML), "PurchaseOrderQueryRq{RefNumber=1001 IncludeLineItems=true}");

    order.QBConnMode = kOnlineEditionMode;
    // A record without a TxnID fails the load, and the memo from the earlier load stays.
    WillAnswer("PurchaseOrderQueryRs", "PurchaseOrderRet{Memo=anonymous}");
    EXPECT_FALSE(order.Load(u"O-2"));
    EXPECT_EQ(Outline(order.RequestXML), "PurchaseOrderQueryRq{TxnID=O-2}");
    EXPECT_EQ(Utf8(order.LastError), "Invoice Object failed to load properly.");
    EXPECT_EQ(order.Memo, u"Urgent");
}

TEST_F(PurchaseOrderTest, UpdateSendsBackWhatWasLoadedButTheReferenceNumber) {
    order.QBXMlversion = u"6.0";
    Load();
    EXPECT_EQ(order.RefNumber, u"1001");
    // The flag is read from the record but has no element in the update.
    EXPECT_TRUE(order.IsFullyReceived);

    // An update writes out empty values that an add would omit: line L-2 goes with Quantity=0,
    // Rate=0 and an empty ClassRef. An empty ItemRef or ServiceDate is still left out.
    EXPECT_EQ(Update(),
              "PurchaseOrderModRq{PurchaseOrderMod{TxnID=O-1 EditSequence=17 VendorRef{ListID=V-1 FullName=Mill} "
              "ClassRef{ListID=K-1 FullName=East} ShipToEntityRef{ListID=C-1 FullName=Ann} TxnDate=2021-03-04 "
              "VendorAddress{Addr1=v1 Addr2=v2 Addr3=v3 Addr4=v4 City=v5 State=v6 PostalCode=v7} "
              "ShipAddress{Addr1=s1 Addr2=s2 Addr3=s3 Addr4=s4 City=s5 State=s6 PostalCode=s7} "
              "TermsRef{ListID=T-1 FullName=Net30} DueDate=2021-04-05 ExpectedDate=2021-05-06 "
              "ShipMethodRef{ListID=S-1 FullName=Rail} IsManuallyClosed=true Memo=Urgent VendorMsg=Thanks "
              "IsToBePrinted=true IsTaxIncluded=true "
              "PurchaseOrderLineMod{TxnLineID=L-1 ItemRef{ListID=I-1 FullName=Oak} Desc=Planks Quantity=3 Rate=2.125 "
              "ClassRef{ListID=K-2 FullName=West} Amount=6.38 ServiceDate=2021-06-07 "
              "SalesTaxCodeRef{ListID=X-1 FullName=Tax}} "
              "PurchaseOrderLineMod{TxnLineID=L-2 Desc=Note Quantity=0 Rate=0 ClassRef= Amount=0.00 "
              "SalesTaxCodeRef=}}}");
    // The 18 of the answer replaces the 17 that was sent, so the next update names the current
    // revision of the order.
    EXPECT_EQ(order.EditSequence, u"18");
    EXPECT_EQ(order.Memo, u"Urgent");
    EXPECT_EQ(Utf8(order.QBEntityXML), "");

    order.QBXMlversion = u"5.0";
    // One search covers IsTaxIncluded, SalesTaxCodeRef and the name of the code itself.
    EXPECT_THAT(Update(), Not(HasSubstr("Tax")));
}

TEST_F(PurchaseOrderTest, UpdateOfAnotherOrderCarriesNothingOfTheOneBefore) {
    Load();
    order.Reset();

    Load("PurchaseOrderRet{TxnID=O-2 EditSequence=3 VendorRef{FullName=Forge} TxnDate=2022-01-02}");

    // Empty class, terms and ship method references and empty address parts are sent as empty
    // elements, while an empty ship-to entity or due date is left out. The order before had values
    // for these, so a leftover would show here.
    EXPECT_EQ(Update(),
              "PurchaseOrderModRq{PurchaseOrderMod{TxnID=O-2 EditSequence=3 VendorRef{FullName=Forge} ClassRef= "
              "TxnDate=2022-01-02 VendorAddress{Addr1= Addr2= Addr3= Addr4= City= State= PostalCode=} "
              "ShipAddress{Addr1= Addr2= Addr3= Addr4= City= State= PostalCode=} TermsRef= ShipMethodRef= "
              "IsManuallyClosed=false Memo= VendorMsg= IsToBePrinted=false}}");
}

TEST_F(PurchaseOrderTest, RefilledLinesKeepTheIdentifiersOfTheLoad) {
    Load();

    // Recreate empties the items but leaves LineIDs alone. Two loaded lines give identifier slots
    // 0 to 2, the last one empty, so a third item can be sent with an empty TxnLineID.
    order.Items.Recreate(3);
    EXPECT_THAT(Update(), testing::ContainsRegex("TxnLineID=L-1 Desc= .*TxnLineID=L-2 Desc= .*TxnLineID= Desc= "));

    // The fourth item needs an identifier from slot 3, which does not exist, so the update fails
    // before sending. The one request counted below is that of the update before.
    order.Items.Recreate(4);
    EXPECT_FALSE(order.Update());
    EXPECT_EQ(Utf8(order.LastError), "Subscript out of range");
    EXPECT_EQ(Fake().sent.size(), 1U);
}

TEST_F(PurchaseOrderTest, AGroupLineTakesAPlaceAndStaysEmpty) {
    Load(
        "PurchaseOrderRet{TxnID=O-1 "
        "PurchaseOrderLineGroupRet{TxnLineID=L-1 Desc=Kit PurchaseOrderLineRet{TxnLineID=L-2 Desc=Part}} "
        "PurchaseOrderLineRet{TxnLineID=L-3 Desc=Planks}}");

    // The group and the plain line make two places. The part inside the group, L-2, gets no place
    // of its own.
    ASSERT_EQ(order.Items.Count(), 2);
    EXPECT_EQ(order.LineIDs.At(0), u"");
    EXPECT_EQ(order.Items.At(0).Description, u"");
    EXPECT_EQ(order.LineIDs.At(1), u"L-3");
    EXPECT_EQ(order.Items.At(1).Description, u"Planks");
}

TEST_F(PurchaseOrderTest, ResetKeepsTermsAndVendorAddressUnlessUsedAndLeavesNothingToUpdate) {
    Load();

    order.Reset();

    EXPECT_EQ(order.Terms.FullName + order.VendorAddress.City, u"");
    // The reset leaves this flag as the record set it, though it clears IsManuallyClosed.
    EXPECT_TRUE(order.IsFullyReceived);
    EXPECT_FALSE(order.IsManuallyClosed);
    EXPECT_EQ(order.RefID + order.EditSequence + order.Vendor.ListID + order.ShippingAddress.City, u"");
    EXPECT_EQ(order.Items.At(0).Description + order.LineIDs.At(0), u"");
    EXPECT_FALSE(order.LineIDs.Has(1));
    // After the reset the order counts as not loaded, so the update fails without a request.
    EXPECT_FALSE(order.Update());
    EXPECT_TRUE(Fake().sent.empty());

    // The first reset follows an update that failed before it was sent, and the second no operation.
    for (const TextView kept : {u"", u"Net30Reno"}) {
        order.Terms.FullName = u"Net30";
        order.VendorAddress.City = u"Reno";
        order.Reset();
        // The two fields are joined, so they must be emptied together or kept together: the first
        // pass expects nothing, the second Net30Reno.
        EXPECT_EQ(order.Terms.FullName + order.VendorAddress.City, kept);
    }
}

// Checks

constexpr std::string_view kCheck = R"(CheckRet{
    TxnID=Q-1 EditSequence=17 AccountRef{ListID=A-1 FullName=Bank} PayeeEntityRef{ListID=V-1 FullName=Mill}
    RefNumber=1001 TxnDate=2021-03-04 Amount=46.38 Memo=CheckAddRs
    Address{Addr1=a1 Addr2=a2 Addr3=a3 Addr4=a4 City=a5 State=a6 PostalCode=a7} IsToBePrinted=false
    ExpenseLineRet{AccountRef{ListID=A-2 FullName=Rent} Amount=40.00 Memo=March CustomerRef{ListID=C-1 FullName=Ann}
                   ClassRef{ListID=K-1 FullName=East}}
    ExpenseLineRet{Amount=0.00}
    ItemLineRet{ItemRef{ListID=I-1 FullName=Oak} Desc=Planks Quantity=3 Cost=2.125 Amount=6.38
                CustomerRef{ListID=C-2 FullName=Bo} ClassRef{ListID=K-2 FullName=West}}})";

/// The request that adds that check.
constexpr std::string_view kCheckAdd =
    "CheckAddRq{CheckAdd{AccountRef{ListID=A-1 FullName=Bank} PayeeEntityRef{ListID=V-1 FullName=Mill} "
    "RefNumber=1001 TxnDate=2021-03-04 Memo=CheckAddRs "
    "Address{Addr1=a1 Addr2=a2 Addr3=a3 Addr4=a4 City=a5 State=a6 PostalCode=a7} IsToBePrinted=false "
    "ExpenseLineAdd{AccountRef{ListID=A-2 FullName=Rent} Amount=40.00 Memo=March "
    "CustomerRef{ListID=C-1 FullName=Ann} ClassRef{ListID=K-1 FullName=East}} ExpenseLineAdd{Amount=0.00} "
    "ItemLineAdd{ItemRef{ListID=I-1 FullName=Oak} Desc=Planks Quantity=3 Cost=2.125 "
    "CustomerRef{ListID=C-2 FullName=Bo} ClassRef{ListID=K-2 FullName=West}}}}";

class CheckTest : public Exchange {
protected:
    void Load(std::string_view outline = kCheck) { LoadFromSearch(check, "CheckQueryRs", outline); }
    // The request is built from the fields as they stand, so its outline also serves to check what
    // a load has stored.
    std::string AddOutline() { return Outline(check.GenAddXML()); }

    Check check;
};

TEST_F(CheckTest, AddSendsAllButTheTotalsAndASecondAddSendsNoLineTwice) {
    check.Account = {u"A-1", u"Bank"};
    check.Payee = {u"V-1", u"Mill"};
    check.RefNumber = u"1001";
    check.TransactionDate = u"3/4/2021";
    // The total here and the amount of the item below, both 999, are missing from the expected
    // request, whereas the amount of an expense is sent.
    check.Amount = 999;
    check.Memo = u"CheckAddRs";
    check.Address = MarkedAddress("a");
    check.isToBePrinted = false;
    // Slot 1 is left untouched and still goes out, with an amount of 0.00. Slot 2 lies past the
    // count and stays unsent.
    check.Expenses.Resize(2);
    check.Expenses.At(0) = {{u"A-2", u"Rent"}, 40, u"March", {u"C-1", u"Ann"}, {u"K-1", u"East"}};
    check.Expenses.At(2).Memo = u"spare";
    check.Items.Resize(1);
    check.Items.At(0) = {{u"I-1", u"Oak"}, u"Planks", 3, 2.125, 999, {u"C-2", u"Bo"}, {u"K-2", u"West"}};
    WillAnswer("CheckAddRs", kCheck);

    ASSERT_TRUE(check.Add()) << Utf8(check.LastError);

    EXPECT_EQ(Outline(check.RequestXML), kCheckAdd);
    EXPECT_EQ(check.RefID, u"Q-1");
    EXPECT_EQ(Utf8(check.QBEntityXML), "");
    // Add has read the answer back by now. Its lines took the place of those sent, so the same
    // request comes out again, where appending would have doubled them.
    EXPECT_EQ(AddOutline(), kCheckAdd);
}

TEST_F(CheckTest, LoadAsksForTheLinesAndReadsTheWholeRecord) {
    WillAnswer("CheckQueryRs", kCheck);

    ASSERT_TRUE(check.Load(u"Q-1")) << Utf8(check.LastError);

    EXPECT_EQ(Outline(check.RequestXML), "CheckQueryRq{TxnID=Q-1 IncludeLineItems=true}");
    EXPECT_EQ(check.EditSequence, u"17");
    // The total read is 40.00 plus 0.00 plus 6.38. A request does not carry it, so it is checked
    // apart from the outline below.
    EXPECT_EQ(check.Amount, 46.38);
    EXPECT_EQ(check.Items.At(0).Amount, 6.38);
    EXPECT_EQ(AddOutline(), kCheckAdd);
}

TEST_F(CheckTest, ARecordWithLinesReplacesThoseHeldAndOneWithoutKeepsThem) {
    Load();

    // The TxnID is the one already held, so a record without lines leaves the lines in place.
    Load("CheckRet{TxnID=Q-1}");
    EXPECT_EQ(AddOutline(), kCheckAdd);

    // One item line is enough to drop both old lists, the expenses included. A group takes a place
    // as an empty line, and the cost of 6 inside it is not read, so three item lines come out.
    Load("CheckRet{TxnID=Q-1 ItemLineRet{Cost=5} ItemGroupLineRet{Desc=Kit ItemLineRet{Cost=6}} ItemGroupLineRet{}}");
    EXPECT_THAT(AddOutline(), EndsWith("IsToBePrinted=false ItemLineAdd{Quantity=0 Cost=5} "
                                       "ItemLineAdd{Quantity=0 Cost=0} ItemLineAdd{Quantity=0 Cost=0}}}"));
}

TEST_F(CheckTest, AnotherCheckWithoutLinesShowsNoneOfTheOneBefore) {
    Load();

    // The TxnID differs from the one held, so the old lines go as well. IsToBePrinted returns to
    // true, the value a reset gives it, because the record does not state it.
    Load("CheckRet{TxnID=Q-2 TxnDate=2022-01-02}");

    EXPECT_EQ(AddOutline(), "CheckAddRq{CheckAdd{TxnDate=2022-01-02 IsToBePrinted=true}}");
}

TEST_F(CheckTest, MoreLinesThanACountHoldsFailTheLoadAndChangeNothing) {
    Load();
    std::string outline = "CheckRet{TxnID=Q-1 Memo=long ExpenseLineRet{Amount=1.00} ";
    // 32768 is one more than a signed 16-bit number can hold. The memo and the expense ahead of
    // these lines must not be stored either, so the load has to fail before it changes a field.
    for (int line = 0; line < 32768; ++line) outline += "ItemLineRet{}";
    WillAnswer("CheckQueryRs", outline + "}");

    EXPECT_FALSE(check.Load(u"Q-1"));

    EXPECT_THAT(Utf8(check.LastError), HasSubstr("32768 lines"));
    EXPECT_EQ(AddOutline(), kCheckAdd);
}

TEST_F(CheckTest, ResetEmptiesTheHeaderAndACountBringsBackOnlyLinesThatWereNotUsed) {
    // A new check starts with a date and time, but a reset leaves the date empty, as the missing
    // TxnDate below shows.
    EXPECT_EQ(check.TransactionDate, u"8/9/2015 9:05:30");
    Load();

    check.Reset();

    EXPECT_EQ(AddOutline(), "CheckAddRq{CheckAdd{IsToBePrinted=true}}");
    EXPECT_EQ(check.RefID, u"");
    EXPECT_EQ(check.EditSequence, u"17");
    // Resize keeps what the slots hold, unlike Recreate, so it was the reset that emptied the
    // lines filled by the load.
    check.Expenses.Resize(1);
    check.Items.Resize(1);
    EXPECT_THAT(AddOutline(), EndsWith("ExpenseLineAdd{Amount=0.00} ItemLineAdd{Quantity=0 Cost=0}}}"));

    // The first reset follows a request that was only built, and the second no operation.
    for (const TextView kept : {u"", u"mine"}) {
        check.Expenses.At(0).Memo = u"mine";
        check.Reset();
        check.Expenses.Resize(1);
        EXPECT_EQ(check.Expenses.At(0).Memo, kept);
    }
}

TEST_F(CheckTest, APartlyRefusedBatchFailsAndLeavesAnAnswerThatLoads) {
    Fake().answers.push_back(
        AnswerOf(Response("CheckAddRs", kCheck) + Response("CheckAddRs", "", 3140, "Error", "No such account.")));

    // The text passed in does not matter here, because the queued answer settles the result.
    EXPECT_FALSE(check.AddFromAggregate(SharedText(Text(u"the caller's text"))));

    EXPECT_EQ(Utf8(check.LastError), "No such account.");
    EXPECT_EQ(check.RefID, u"Q-1");
    Check accepted;
    // The kept answer can be loaded as a search result by another object, which then holds the
    // accepted check. Its memo matches the name of the answer's element and has to come through
    // unchanged.
    accepted.SetSearchResultXML(check.QBEntityXML);
    ASSERT_TRUE(accepted.LoadFromSearchResultXML(0)) << Utf8(accepted.LastError);
    EXPECT_EQ(accepted.Memo, u"CheckAddRs");
}

TEST_F(CheckTest, ABatchOfAnotherKindFails) {
    // The answer has a TxnID and no error, but it belongs to an invoice, so neither success nor
    // the ID may be taken from it.
    WillAnswer("InvoiceAddRs", "InvoiceRet{TxnID=I-1}");

    EXPECT_FALSE(check.AddFromAggregate(SharedText(Text(u"the caller's text"))));

    EXPECT_EQ(check.RefID, u"");
}

TEST_F(CheckTest, DeleteTakesItsArgumentOrElseTheCheckHeld) {
    EXPECT_FALSE(check.Delete(u""));
    EXPECT_EQ(Utf8(check.LastError),
              "You must either load a Check object or set the ID parameter before calling the add method");
    Load();

    WillAnswer("TxnDelRs");
    // Q-1 is held, yet the ID passed in wins.
    EXPECT_TRUE(check.Delete(u"Q-2"));
    EXPECT_EQ(Outline(check.RequestXML), "TxnDelRq{TxnDelType=Check TxnID=Q-2}");

    WillRefuse("TxnDelRs", "It is reconciled.");
    // An empty argument falls back on the held Q-1, which the deletion of Q-2 has left in place.
    EXPECT_FALSE(check.Delete(u""));
    EXPECT_EQ(Outline(check.RequestXML), "TxnDelRq{TxnDelType=Check TxnID=Q-1}");
    EXPECT_EQ(Utf8(check.LastError), "It is reconciled.");
}

// Journal entries

constexpr std::string_view kEntry = R"(JournalEntryRet{
    TxnID=J-1 EditSequence=17 TxnDate=2021-03-04 RefNumber=1001
    JournalDebitLine{TxnLineID=L-1 AccountRef{ListID=A-1 FullName=Rent} Amount=40.01 Memo=March
                     EntityRef{ListID=V-1 FullName=Mill} ClassRef{ListID=K-1 FullName=East}}
    JournalCreditLine{TxnLineID=L-2 AccountRef{ListID=A-2 FullName=Bank} Amount=40.00 Memo=Paid
                      EntityRef{ListID=C-1 FullName=Ann} ClassRef{ListID=K-2 FullName=West}}
    JournalDebitLine{TxnLineID=L-3 Memo=Note}})";

/// The request that adds that entry.
constexpr std::string_view kEntryAdd =
    "JournalEntryAddRq{JournalEntryAdd{TxnDate=2021-03-04 RefNumber=1001 "
    "JournalDebitLine{AccountRef{ListID=A-1 FullName=Rent} Amount=40.01 Memo=March "
    "EntityRef{ListID=V-1 FullName=Mill} ClassRef{ListID=K-1 FullName=East}} JournalDebitLine{Memo=Note} "
    "JournalCreditLine{AccountRef{ListID=A-2 FullName=Bank} Amount=40.00 Memo=Paid "
    "EntityRef{ListID=C-1 FullName=Ann} ClassRef{ListID=K-2 FullName=West}}}}";

class JournalEntryTest : public Exchange {
protected:
    /// Adds the entry and gives the outline of the request.
    std::string Add() {
        // Add reads this entry back, so afterwards the object holds these lines whatever it sent.
        WillAnswer("JournalEntryAddRs", kEntry);
        EXPECT_TRUE(entry.Add()) << Utf8(entry.LastError);
        return Outline(entry.RequestXML);
    }

    JournalEntry entry;
};

TEST_F(JournalEntryTest, AddSendsDebitsThenCreditsAndASecondAddSendsNoLineTwice) {
    entry.RefNumber = u"1001";
    entry.TransactionDate = u"3/4/2021";
    // Filling the credits first shows that the request puts the debits ahead, whatever the order
    // of the calls.
    entry.Credits.Recreate(1);
    entry.Credits.At(0) = {u"never sent", {u"A-2", u"Bank"}, 40, u"Paid", {u"C-1", u"Ann"}, {u"K-2", u"West"}};
    entry.Debits.Recreate(2);
    // 40.005 goes out as 40.01, half a cent rounded up. The second debit has no amount, and its
    // Amount element is left out rather than sent as 0.00.
    entry.Debits.At(0) = {u"", {u"A-1", u"Rent"}, 40.005, u"March", {u"V-1", u"Mill"}, {u"K-1", u"East"}};
    entry.Debits.At(1).Memo = u"Note";
    entry.Debits.At(2).Memo = u"spare";

    EXPECT_EQ(Add(), kEntryAdd);

    EXPECT_EQ(entry.RefID, u"J-1");
    EXPECT_EQ(Utf8(entry.QBEntityXML), "");
    EXPECT_EQ(Add(), kEntryAdd);
}

TEST_F(JournalEntryTest, LoadsAskForTheLinesAndReadEachOnce) {
    WillAnswer("JournalEntryQueryRs", kEntry);
    ASSERT_TRUE(entry.Load(u"J-1")) << Utf8(entry.LastError);
    EXPECT_EQ(Outline(entry.RequestXML), "JournalEntryQueryRq{TxnID=J-1 IncludeLineItems=true}");

    // Two records come back and the first is taken, as the 17 below confirms. The entry still
    // holds the lines of the load before, so lines that were appended would appear twice in the
    // add.
    WillAnswer("JournalEntryQueryRs", std::string(kEntry) + "JournalEntryRet{TxnID=J-2}");
    ASSERT_TRUE(entry.LoadByName(u"1001")) << Utf8(entry.LastError);
    EXPECT_EQ(Outline(entry.RequestXML), "JournalEntryQueryRq{RefNumber=1001 IncludeLineItems=true}");

    EXPECT_EQ(entry.EditSequence, u"17");
    // In the record the credit L-2 stands between the debits L-1 and L-3. The two lists are
    // numbered separately, so L-3 is debit 1.
    EXPECT_EQ(entry.Debits.At(1).TxnLineID, u"L-3");
    EXPECT_EQ(entry.Credits.At(0).TxnLineID, u"L-2");
    EXPECT_EQ(Add(), kEntryAdd);
}

TEST_F(JournalEntryTest, OnlyLoadByNameAddsTheSourceToItsFailures) {
    EXPECT_FALSE(entry.LoadByName(u""));
    EXPECT_EQ(Utf8(entry.LastError), "LoadByName requires the Name parameter.- Tervana");
    EXPECT_TRUE(Fake().sent.empty());

    // The record lacks a TxnID, which fails both kinds of load; the suffix is what tells their
    // messages apart.
    WillAnswer("JournalEntryQueryRs", "JournalEntryRet{RefNumber=1001}");
    EXPECT_FALSE(entry.LoadByName(u"1001"));
    EXPECT_EQ(Utf8(entry.LastError), "Class Object failed to load properly.- Tervana");

    WillAnswer("JournalEntryQueryRs", "JournalEntryRet{RefNumber=1001}");
    EXPECT_FALSE(entry.Load(u"J-1"));
    EXPECT_EQ(Utf8(entry.LastError), "Class Object failed to load properly.");
}

TEST_F(JournalEntryTest, ResetEmptiesTheHeaderTheCountsAndSlotsThatWereRead) {
    LoadFromSearch(entry, "JournalEntryQueryRs", kEntry);

    entry.Reset();

    // Here the edit sequence is emptied too, whereas the reset of a check keeps it.
    EXPECT_EQ(entry.RefID + entry.EditSequence, u"");
    EXPECT_EQ(entry.Debits.At(0).Memo + entry.Credits.At(0).Memo, u"");
    // RefNumber is sent even when it is empty, while the missing date is left out.
    EXPECT_EQ(Add(), "JournalEntryAddRq{JournalEntryAdd{RefNumber=}}");
}

}  // namespace
}  // namespace quillmar::test
