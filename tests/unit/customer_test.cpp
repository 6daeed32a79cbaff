/*
 * Drives a customer object through loads, adds, updates, deletes and search results against the
 * fake platform, then checks the requests it sent and the fields it holds. An answer has to be
 * queued before the operation that consumes it, which the fixture's helpers do for the common
 * cases. Requests are compared as outlines, so an expectation also pins the order of elements and
 * the absence of others. Several tests chain operations on one object, because what a load keeps
 * or an update sends depends on what ran before.
 */
#include "names/customer.h"

#include "support/exchange.h"

namespace quillmar::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr TextView kNotLoaded = u"You must first load the object before calling the update method";
constexpr TextView kNoName = u"You must set a customer name before calling the add method";

// Nearly every element has a value of its own, so a value that lands in the wrong field shows up.
// The two time stamps carry different zones for the same reason.
constexpr std::string_view kKitchen = R"(CustomerRet{
    ListID=80-1 TimeCreated=2021-03-04T15:04:05-05:00 TimeModified=2022-06-07T08:09:10+02:00 EditSequence=41
    Name=Kitchen FullName=Lee:Kitchen IsActive=false ParentRef{ListID=P1 FullName=Lee} Sublevel=1
    CompanyName=Leeco FirstName=Ann MiddleName=B LastName=Li
    BillAddress{Addr1=b1 Addr2=b2 Addr3=b3 Addr4=b4 City=Reno State=NV PostalCode=89501 Country=USA}
    ShipAddress{Addr1=s1 Addr2=s2 Addr3=s3 Addr4=s4 City=Banff State=AB PostalCode=T1L Country=Canada}
    Phone=111 AltPhone=222 Fax=333 Email=ann@x Cc=bo@x Contact=Cy AltContact=Di
    CustomerTypeRef{ListID=C1 FullName=Retail} TermsRef{ListID=T1 FullName=Net30} SalesRepRef{ListID=R1 FullName=EF}
    Balance=12.50 TotalBalance=-7.25 SalesTaxCodeRef{ListID=X1 FullName=Tax} ItemSalesTaxRef{ListID=I1 FullName=County}
    ResaleNumber=RN AccountNumber=AN CreditLimit=1500.75 PreferredPaymentMethodRef{ListID=M1 FullName=Visa}
    CreditCardInfo{CreditCardNumber=xxxx1111 ExpirationMonth=4 ExpirationYear=2030 NameOnCard=ALI
        CreditCardAddress=c1 CreditCardPostalCode=89502}
    JobStatus=InProgress JobStartDate=2021-01-02 JobProjectedEndDate=2021-05-06 JobEndDate=2021-07-08 JobDesc=Tiles
    Notes=Dog DataExtRet{DataExtName=Colour DataExtValue=red}})";

/// The parts of that record which every request carries, in every edition.
const std::string kNamesAndAddresses =
    "CompanyName=Leeco FirstName=Ann MiddleName=B LastName=Li "
    "BillAddress{Addr1=b1 Addr2=b2 Addr3=b3 City=Reno State=NV PostalCode=89501 Country=USA} "
    "ShipAddress{Addr1=s1 Addr2=s2 Addr3=s3 City=Banff State=AB PostalCode=T1L Country=Canada} "
    "Phone=111 AltPhone=222 Fax=333 Email=ann@x";

/// Those which an add and an update for the desktop edition have in common.
const std::string kNameToCreditLimit =
    "Name=Kitchen IsActive=false ParentRef{ListID=P1 FullName=Lee} " + kNamesAndAddresses +
    " Cc=bo@x Contact=Cy AltContact=Di CustomerTypeRef{ListID=C1 FullName=Retail} TermsRef{ListID=T1 FullName=Net30} "
    "SalesRepRef{ListID=R1 FullName=EF} SalesTaxCodeRef{ListID=X1 FullName=Tax} "
    "ItemSalesTaxRef{ListID=I1 FullName=County} ResaleNumber=RN AccountNumber=AN CreditLimit=1500.75";

// Differs from the card in the loaded record in each value, so a request shows whether it carries
// what the caller set or what was read.
const std::string kNewCard =
    "CreditCardInfo{CreditCardNumber=4242 ExpirationMonth=12 ExpirationYear=2031 NameOnCard=BO CreditCardAddress=n1 "
    "CreditCardPostalCode=10001}";

// GoogleTest makes a new fixture object for each test. The base class is constructed first, so the
// shared fake is already empty when the customer comes into being.
class CustomerTest : public Exchange {
protected:
    // High enough for the elements that depend on the version: IsActive is sent from 3.0 and Cc
    // from 12.0.
    CustomerTest() { customer.QBXMlversion = u"13.0"; }

    // Asks for the identifier "any" whatever the record holds, since the fake does not match
    // answers to requests. The assertion leaves only this helper, not the test that called it.
    void Load(std::string_view record) {
        WillAnswer("CustomerQueryRs", record);
        ASSERT_TRUE(customer.Load(u"any")) << Utf8(customer.LastError);
    }

    /// The outline of the request that a successful add sends.
    std::string Added(std::string_view returned = "CustomerRet{ListID=80-9 EditSequence=1}") {
        WillAnswer("CustomerAddRs", returned);
        // `ASSERT_TRUE` returns without a value, which a function that yields a string cannot do.
        // After a failure the outline is therefore still built.
        EXPECT_TRUE(customer.Add()) << Utf8(customer.LastError);
        return Outline(customer.RequestXML);
    }

    /// The same for an update.
    std::string Updated() {
        // The answer brings edit sequence 42, so a second update in the same test sends 42 where
        // the first sent the loaded one.
        WillAnswer("CustomerModRs", "CustomerRet{ListID=80-1 EditSequence=42}");
        EXPECT_TRUE(customer.Update()) << Utf8(customer.LastError);
        return Outline(customer.RequestXML);
    }

    // Goes through `Set` and not through `value`, because only a card field that was set this way
    // is sent.
    void SetNewCard() {
        customer.Card.Number.Set(u"4242");
        customer.Card.ExpMonth.Set(12);
        customer.Card.ExpYear.Set(2031);
        customer.Card.NameOnCard.Set(u"BO");
        customer.Card.Address.Set(u"n1");
        customer.Card.PostalCode.Set(u"10001");
    }

    // Takes the result of a call that has already run, so `LastError` is that call's error.
    void ExpectFailure(bool succeeded, TextView description) const {
        EXPECT_FALSE(succeeded);
        EXPECT_EQ(Utf8(customer.LastError), Utf8(description));
    }

    Customer customer;
};

TEST_F(CustomerTest, LoadReadsEachElementIntoItsField) {
    Load(kKitchen);

    const Customer& c = customer;
    EXPECT_THAT((std::vector{c.RefID, c.EditSequence, c.CustomerName, c.FullName, c.CompanyName, c.FirstName,
                             c.MiddleName, c.LastName, c.ContactName, c.AltContactName}),
                ElementsAre(u"80-1", u"41", u"Kitchen", u"Lee:Kitchen", u"Leeco", u"Ann", u"B", u"Li", u"Cy", u"Di"));
    EXPECT_THAT((std::vector{c.Phone, c.AltPhone, c.Fax, c.Email, c.Cc, c.ResaleNumber, c.AccountNumber, c.Notes}),
                ElementsAre(u"111", u"222", u"333", u"ann@x", u"bo@x", u"RN", u"AN", u"Dog"));
    EXPECT_THAT((std::vector{c.Parent.ListID, c.CustomerType.ListID, c.Terms.ListID, c.SalesRep.ListID,
                             c.TaxCode.ListID, c.TaxItem.ListID, c.PreferredMethod.ListID}),
                ElementsAre(u"P1", u"C1", u"T1", u"R1", u"X1", u"I1", u"M1"));
    // The record has `Addr4=b4`, yet the field stays empty after a load. The expected requests
    // carry no Addr4 either.
    EXPECT_THAT((std::vector{c.BillAddress.Addr3, c.BillAddress.Addr4, c.ShipAddress.Country, c.Card.Number.value,
                             c.Card.NameOnCard.value, c.Card.Address.value, c.Card.PostalCode.value}),
                ElementsAre(u"b3", u"", u"Canada", u"xxxx1111", u"ALI", u"c1", u"89502"));
    // JobStartDate and JobDesc each fill two fields. An add later sends the Project ones and an
    // update the Job ones.
    EXPECT_THAT((std::vector{c.ProjectStartDate, c.JobStartDate, c.JobProjectedEndDate, c.JobEndDate, c.ProjectDesc,
                             c.JobDesc}),
                ElementsAre(u"1/2/2021", u"1/2/2021", u"5/6/2021", u"7/8/2021", u"Tiles", u"Tiles"));
    // The status InProgress is held as 2. Zone offsets are whole hours here: -05:00 gives -5.
    EXPECT_THAT((std::vector<int>{c.isActive, c.SubLevel, c.Card.ExpMonth.value, c.Card.ExpYear.value, c.ProjectStatus,
                                  c.JobStatus, c.Created.zoneOffset, c.Modified.zoneOffset}),
                ElementsAre(false, 1, 4, 2030, 2, 2, -5, 2));
    EXPECT_THAT((std::vector{c.Balance, c.TotalBalance, c.CreditLimit}), ElementsAre(12.5, -7.25, 1500.75));
    // The time stays as it was written, 15:04:05, and is not shifted by the offset, which is held
    // apart.
    EXPECT_EQ(platform::FormatDate(c.Created.time), u"3/4/2021 15:04:05");
    EXPECT_EQ(platform::FormatDate(c.Modified.time), u"6/7/2022 8:09:10");
    EXPECT_THAT(Utf8(c.QBEntityXML), HasSubstr("<Name>Kitchen</Name>"));
    EXPECT_EQ(c.ResponseXML.View(), c.QBEntityXML.View());
}

TEST_F(CustomerTest, OnlyLoadAsksForTheNamedElementsAndTakesARecordWithoutIdentifier) {
    customer.Ret.Recreate(2);
    customer.Ret.At(0) = u"Name";
    customer.Ret.At(1) = u"Fax";
    // Goes beyond the count of 2 given to `Recreate`, so the request below must name only the
    // first two elements.
    customer.Ret.At(2) = u"Spare";

    // The missing ListID is accepted here, because the caller asked for certain elements only.
    Load("CustomerRet{Name=Lee}");
    EXPECT_EQ(Outline(customer.RequestXML),
              "CustomerQueryRq{ListID=any IncludeRetElement=Name IncludeRetElement=Fax OwnerID=0}");

    WillAnswer("CustomerQueryRs", "CustomerRet{Name=Roy}");
    // The request by name ignores `Ret`, so a record without an identifier is a failure, and the
    // fields keep the earlier record.
    ExpectFailure(customer.LoadByName(u"Roy"), u"Customer Object failed to load properly.- Tervana");
    EXPECT_EQ(Outline(customer.RequestXML), "CustomerQueryRq{FullName=Roy OwnerID=0}");
    EXPECT_EQ(customer.CustomerName, u"Lee");
}

TEST_F(CustomerTest, ItsOwnChecksComeBeforeThoseOfTheConnection) {
    // A host without a port is an error of its own. Seeing the messages about name and loading
    // instead proves that those checks run first.
    customer.RemoteHost = u"relay-without-port";

    ExpectFailure(customer.Add(), kNoName);
    ExpectFailure(customer.Delete(), kNoName);
    ExpectFailure(customer.LoadByName(u""), u"LoadByName requires the CustomerName parameter.- Tervana");
    ExpectFailure(customer.Update(), kNotLoaded);
    ExpectFailure(customer.UpdateCustomField(u"Colour", u"red"), kNotLoaded);
    EXPECT_THAT(Fake().sent, IsEmpty());
}

TEST_F(CustomerTest, AddSendsEveryFieldWithTheProjectSet) {
    Load(kKitchen);
    SetNewCard();
    // The load left status 2 in both sets. Pending in the request can only come from this 5, which
    // shows that an add reads the Project set. The time of day in the start date below is dropped.
    customer.ProjectStatus = 5;
    customer.ProjectStartDate = u"9/10/2023 11:12:13";
    customer.ProjectDesc = u"Roof";

    EXPECT_EQ(Added(), "CustomerAddRq{CustomerAdd{" + kNameToCreditLimit + " " + kNewCard +
                           " JobStatus=Pending JobStartDate=2023-09-10 JobDesc=Roof Notes=Dog}}");
}

TEST_F(CustomerTest, AddOmitsWhatIsUnsetReadsTheNewRecordAndIsNoLoad) {
    customer.CustomerName = u"Lee";
    // A negative limit is left out, whereas the limit of 0 that remains after a delete is sent as
    // 0.00 by an update.
    customer.CreditLimit = -5;
    customer.ProjectStatus = 2;  // Goes only with a description.
    customer.JobDesc = u"for updates";

    EXPECT_EQ(Added(), "CustomerAddRq{CustomerAdd{Name=Lee IsActive=true}}");
    EXPECT_EQ(customer.RefID, u"80-9");
    // The answer to an add supplies the identifier but no loaded record, which is why the update
    // below is still refused.
    EXPECT_EQ(customer.QBEntityXML.View(), u"");
    ExpectFailure(customer.Update(), kNotLoaded);
}

TEST_F(CustomerTest, UpdateSendsEveryFieldWithTheJobSetAndThenTheNewEditSequence) {
    Load(kKitchen);
    SetNewCard();
    // Status 1 is sent as Closed. The Project set still holds InProgress from the load, so a
    // mix-up of the two sets would show.
    customer.JobStatus = 1;
    customer.JobStartDate = u"9/10/2020";
    customer.JobDesc = u"Roof";

    // The payment method was loaded with both an identifier and a name, but only the name is sent.
    EXPECT_EQ(Updated(), "CustomerModRq{CustomerMod{ListID=80-1 EditSequence=41 " + kNameToCreditLimit +
                             " PreferredPaymentMethodRef{FullName=Visa} " + kNewCard +
                             " JobStatus=Closed JobStartDate=2020-09-10 JobProjectedEndDate=2021-05-06 "
                             "JobEndDate=2021-07-08 JobDesc=Roof Notes=Dog}}");
    // The answer to an update does not replace the stored record, which is still the one from the
    // query.
    EXPECT_THAT(Utf8(customer.QBEntityXML), HasSubstr("CustomerQueryRs"));

    // Without a name the reference falls back to its identifier, M1.
    customer.PreferredMethod.FullName.clear();
    EXPECT_THAT(Updated(),
                testing::AllOf(HasSubstr("EditSequence=42"), HasSubstr("PreferredPaymentMethodRef{ListID=M1}")));
}

TEST_F(CustomerTest, UpdateForTheOnlineEditionLeavesOutWhatThatLacks) {
    Load(kKitchen);
    SetNewCard();
    // Set after the load, so the whole record has been read and anything missing below was left
    // out by the request.
    customer.QBConnMode = kOnlineEditionMode;

    EXPECT_EQ(Updated(), "CustomerModRq{CustomerMod{ListID=80-1 EditSequence=41 Name=Kitchen " + kNamesAndAddresses +
                             " TermsRef{ListID=T1 FullName=Net30} ResaleNumber=RN "
                             "PreferredPaymentMethodRef{FullName=Visa}}}");
}

TEST_F(CustomerTest, CcAndIsActiveNeedTheirVersions) {
    Customer found;
    found.QBXMlversion = u"12.0";
    LoadFromSearch(found, "CustomerQueryRs", kKitchen);
    EXPECT_EQ(found.Cc, u"bo@x");

    // Version 11.0 does not read the Cc that the answer carries, though 12.0 did so above.
    customer.QBXMlversion = u"11.0";
    Load(kKitchen);
    EXPECT_EQ(customer.Cc, u"");

    // Each pair of versions brackets a threshold. The blank before the element name keeps it from
    // matching the end of a longer name.
    for (const auto& [version, element, isSent] : {std::tuple{u"2.1", " IsActive=", false},
                                                   {u"3.0", " IsActive=", true},
                                                   {u"11.0", " Cc=", false},
                                                   {u"12.0", " Cc=", true}}) {
        // Filled anew for each version, so that a missing Cc is due to the version and not to an
        // empty field.
        customer.Cc = u"cy@x";
        customer.QBXMlversion = version;
        EXPECT_EQ(Updated().find(element) != std::string::npos, isSent) << Utf8(version);
    }
}

TEST_F(CustomerTest, ACcThatWasNotReadIsNotErased) {
    customer.QBXMlversion = u"11.0";
    Load(kKitchen);
    // From here on an update could send Cc. The object holds an empty one only because 11.0 did
    // not read it, and sending that would erase the address in QuickBooks.
    customer.QBXMlversion = u"12.0";

    // This record carries no Cc, so reading it at 12.0 still does not tell the object what
    // QuickBooks holds.
    LoadFromSearch(customer, "CustomerQueryRs", "CustomerRet{ListID=80-1 Balance=5.00}");
    EXPECT_THAT(Updated(), Not(HasSubstr(" Cc=")));

    // Now Cc has been read, so clearing it is the caller's wish and goes out as an empty element.
    // The blank after the equals sign in the expectation proves that it is empty.
    Load("CustomerRet{ListID=80-1 EditSequence=42 Cc=bo@x}");
    customer.Cc.clear();
    EXPECT_THAT(Updated(), HasSubstr(" Cc= "));
}

TEST_F(CustomerTest, UpdateShortensAJobDescriptionBeyond99Characters) {
    Load(kKitchen);

    customer.JobDesc = Text(99, 'x');
    EXPECT_THAT(Updated(), HasSubstr("JobDesc=" + std::string(99, 'x') + " "));
    customer.JobDesc = Text(100, 'x');
    // At 100 characters, the first 96 are kept and three dots added, which makes 99 again. The
    // blank at the end of the expectation pins the length.
    EXPECT_THAT(Updated(), HasSubstr("JobDesc=" + std::string(96, 'x') + "... "));
}

TEST_F(CustomerTest, AJobStatusWithoutANameIsLeftOut) {
    Load(kKitchen);
    customer.JobStatus = 9;

    // Only the status is dropped: the description beside it is still sent.
    EXPECT_THAT(Updated(), testing::AllOf(HasSubstr("JobDesc=Tiles"), Not(HasSubstr("JobStatus"))));
}

TEST_F(CustomerTest, ACardFieldIsSentOnlyOnceTheCallerHasSetIt) {
    Load(kKitchen);
    // The object holds the card it has read, but none of its fields was set by the caller.
    EXPECT_THAT(Updated(), Not(HasSubstr("CreditCardInfo")));

    customer.Card.ExpMonth.Set(5);
    customer.Card.NameOnCard.Set(u"BO");
    EXPECT_THAT(Updated(), HasSubstr("CreditCardInfo{ExpirationMonth=5 NameOnCard=BO}"));

    // That stays so after a reset, but QuickBooks knows no month 0.
    customer.Reset();
    // The reset has cleared the name, and an add without one is refused before it sends anything.
    customer.CustomerName = u"Roy";
    EXPECT_EQ(Added(), "CustomerAddRq{CustomerAdd{Name=Roy IsActive=true CreditCardInfo{NameOnCard=}}}");
}

TEST_F(CustomerTest, ACardNumberFromAnAnswerIsNeverSent) {
    Load(kKitchen);
    SetNewCard();
    // The add sends 4242, and its answer then puts the masked number of the kitchen record into
    // the field.
    EXPECT_THAT(Added(kKitchen), HasSubstr("CreditCardNumber=4242"));

    EXPECT_EQ(customer.Card.Number.value, u"xxxx1111");
    // The number would come first in the block, so the month right behind the brace shows that it
    // is gone. The month itself is still sent, now with the 4 from the answer.
    EXPECT_THAT(Updated(), HasSubstr("CreditCardInfo{ExpirationMonth=4 "));
}

TEST_F(CustomerTest, AFailedOperationLeavesTheFieldsAsTheCallerSetThem) {
    Load(kKitchen);
    customer.Phone = u"999";

    WillRefuse("CustomerModRs", "Out of date");
    ExpectFailure(customer.Update(), u"Out of date");
    WillRefuse("ListDelRs", "In use");
    ExpectFailure(customer.Delete(), u"In use");
    // A successful status with no record in it, which a load has to treat as a failure.
    WillAnswer("CustomerQueryRs");
    ExpectFailure(customer.Load(u"80-2"), u"The answer holds no Customer record.");

    // Identifier, edit sequence and phone are unchanged after all three failures, so the caller
    // can simply try again.
    EXPECT_THAT(Updated(), testing::AllOf(HasSubstr("ListID=80-1 EditSequence=41 "), HasSubstr(" Phone=999 ")));
}

TEST_F(CustomerTest, DeleteResetsTheObjectWhichKeepsOnlyWhatIsNeverSent) {
    Load(kKitchen);
    customer.Ret.Recreate(2);
    WillAnswer("ListDelRs");

    ASSERT_TRUE(customer.Delete()) << Utf8(customer.LastError);

    EXPECT_EQ(Outline(customer.RequestXML), "ListDelRq{ListDelType=Customer ListID=80-1}");
    const Customer& c = customer;
    EXPECT_THAT((std::vector<TextView>{c.ProjectDesc, c.ProjectStartDate, c.Card.Number.value,
                                       c.DataExt.Find(u"Colour"), c.Ret.At(0)}),
                testing::Each(u""));
    EXPECT_THAT((std::vector<double>{c.Balance, c.TotalBalance}), testing::Each(0));
    // Not everything goes back to zero: the project status becomes 3, while the sublevel and both
    // zone offsets keep the values that were loaded.
    EXPECT_THAT((std::vector<int>{c.Ret.Count(), c.Card.ExpYear.value, c.ProjectStatus, c.SubLevel,
                                  c.Created.zoneOffset, c.Modified.zoneOffset}),
                ElementsAre(0, 0, 3, 1, -5, 2));
    EXPECT_EQ(c.FullName, u"Lee:Kitchen");

    // The object still counts as loaded, and an update shows all else that it holds.
    EXPECT_EQ(Updated(),
              "CustomerModRq{CustomerMod{ListID= EditSequence= Name= IsActive=true ParentRef= CompanyName= FirstName= "
              "MiddleName= LastName= BillAddress{Addr1= Addr2= Addr3= City= State= PostalCode= Country=} "
              "ShipAddress{Addr1= Addr2= Addr3= City= State= PostalCode= Country=} Phone= AltPhone= Fax= Email= Cc= "
              "Contact= AltContact= CustomerTypeRef= SalesRepRef= SalesTaxCodeRef= ItemSalesTaxRef= ResaleNumber= "
              "AccountNumber= CreditLimit=0.00 Notes=}}");
    // Status 0 has no name to send, which is why the request above has no JobStatus.
    EXPECT_EQ(c.JobStatus, 0);
}

TEST_F(CustomerTest, AnotherCustomerInheritsNothingFromTheLastOne) {
    constexpr std::string_view kRoy = "CustomerRet{ListID=80-2 EditSequence=7 Name=Roy}";
    Load(kRoy);
    // The yardstick: what an update sends if the object has never held anyone but Roy.
    const std::string royAlone = Updated();

    // Loading a different customer has to clear the old one with or without a reset in between.
    for (const bool isReset : {false, true}) {
        Load("CustomerRet{ListID=80-3}");
        Load(kKitchen);
        // Marks the card fields as set by the caller. Those marks must go too, or the update for
        // Roy would carry this card.
        SetNewCard();
        if (isReset) customer.Reset();
        customer.Ret.Recreate(1);

        LoadFromSearch(customer, "CustomerQueryRs", kRoy);

        EXPECT_EQ(customer.FullName, u"");
        EXPECT_EQ(customer.DataExt.Find(u"Colour"), u"");
        // `Ret` belongs to the caller and not to a record, so it survives the change of customer.
        EXPECT_EQ(customer.Ret.Count(), 1);
        EXPECT_EQ(customer.SearchResultCount, 1);
        EXPECT_EQ(Updated(), royAlone) << "reset: " << isReset;
    }
}

// The first record has Fax=333 and no later one mentions Fax, so the field tells whether the old
// values were kept. A whole record merges only with the same identifier and edit sequence. A
// cut-down one merges despite a newer sequence, provided it is known to be the same customer. From
// a search, a record without TimeCreated or without EditSequence counts as cut down.
TEST_F(CustomerTest, OnlyTheSameRecordUnchangedOrCutDownIsLoadedOverWhatIsHeld) {
    enum Way { ByID, ByIDWithRet, ByNameWithRet, FromSearch };
    const struct {
        Way way;
        TextView id;
        std::string record;
        bool merges;
    } cases[] = {
        {ByID, u"A", "ListID=A EditSequence=1", true},
        {ByID, u"A", "ListID=A EditSequence=2", false},
        {ByID, u"B", "ListID=B EditSequence=1", false},
        {ByIDWithRet, u"A", "ListID=A TimeCreated=2021-03-04 EditSequence=2", true},
        {ByIDWithRet, u"A", "Name=Ann", true},
        {ByIDWithRet, u"B", "Name=Bob", false},
        {ByNameWithRet, u"Ann", "ListID=A EditSequence=2", false},
        {FromSearch, u"", "ListID=A TimeCreated=2021-03-04 EditSequence=1", true},
        {FromSearch, u"", "ListID=A TimeCreated=2021-03-04 EditSequence=2", false},
        {FromSearch, u"", "ListID=A TimeCreated=2021-03-04", true},
        {FromSearch, u"", "ListID=A EditSequence=2", true},
        {FromSearch, u"", "Name=Bob", false},
    };
    for (const auto& [way, id, record, merges] : cases) {
        SCOPED_TRACE(std::to_string(way) + ": " + record);
        Customer used;
        LoadFromSearch(used, "CustomerQueryRs", "CustomerRet{ListID=A EditSequence=1 Fax=333}");
        if (way == FromSearch) {
            LoadFromSearch(used, "CustomerQueryRs", "CustomerRet{" + record + "}");
        } else {
            // One slot is enough, even unfilled, for the answer to count as cut down. Compare the
            // first table rows with sequence 2: by identifier alone they do not merge, with `Ret`
            // they do.
            if (way != ByID) used.Ret.Recreate(1);
            WillAnswer("CustomerQueryRs", "CustomerRet{" + record + "}");
            ASSERT_TRUE(way == ByNameWithRet ? used.LoadByName(id) : used.Load(id));
        }
        EXPECT_EQ(used.Fax, merges ? u"333" : u"");
    }
}

TEST_F(CustomerTest, RecordsWithoutAnIdentifierInheritNothingFromEachOther) {
    LoadFromSearch(customer, "CustomerQueryRs", "CustomerRet{Name=Ann Email=ann@x}");
    // Without identifiers nothing shows that both are the same customer, so Ann's address must not
    // stay with Bob.
    LoadFromSearch(customer, "CustomerQueryRs", "CustomerRet{Name=Bob}");

    EXPECT_EQ(customer.Email, u"");
}

TEST_F(CustomerTest, ACutDownRecordDoesNotHideAChangeFromTheNextWholeOne) {
    Load("CustomerRet{ListID=80-1 EditSequence=1 Fax=333}");
    // Merges, because it lacks TimeCreated. The fax, however, was last confirmed at sequence 1.
    LoadFromSearch(customer, "CustomerQueryRs", "CustomerRet{ListID=80-1 EditSequence=2}");
    // Were the held fields now taken to be at sequence 2, this whole record would look unchanged
    // and 333 would stay. It has to count as a change, and a fax it does not mention is then
    // empty.
    Load("CustomerRet{ListID=80-1 EditSequence=2}");

    EXPECT_EQ(customer.Fax, u"");
}

TEST_F(CustomerTest, TheFirstReadAndTheAnswerToAWriteMergeWithWhatIsHeld) {
    // Set before anything was loaded, so there is no earlier customer to clear away at the first
    // read.
    customer.Fax = u"333";

    Load("CustomerRet{ListID=80-1 EditSequence=41 Name=Lee}");
    EXPECT_EQ(customer.Fax, u"333") << "the first read";
    Updated();
    EXPECT_EQ(customer.Fax, u"333") << "the answer to an update";
    // The answer names another identifier, 80-2, but describes the record that was made from these
    // very fields, so they stay.
    Added("CustomerRet{ListID=80-2 EditSequence=1}");
    EXPECT_EQ(customer.Fax, u"333") << "the answer to an add";
    Load("CustomerRet{ListID=80-2 EditSequence=1}");
    EXPECT_EQ(customer.Fax, u"333") << "the record just added";
}

TEST_F(CustomerTest, ResetKeepsTheJobAndTheMethodUnlessAnOperationRanSinceTheLastOne) {
    Load(kKitchen);
    // Clears the loaded job and payment method, and starts the period in which no operation runs.
    customer.Reset();
    customer.JobDesc = u"Roof";
    customer.PreferredMethod.FullName = u"Cash";
    customer.SetSearchResultXML(AnswerOf(Response("CustomerQueryRs", kKitchen)));  // That is no operation.

    customer.Reset();

    // Joined so that one comparison covers both fields.
    EXPECT_EQ(customer.JobDesc + customer.PreferredMethod.FullName, u"RoofCash");
}

TEST_F(CustomerTest, AReadReplacesTheCustomFieldsThatItCarries) {
    Load(
        "CustomerRet{ListID=80-1 DataExtRet{DataExtName=Colour DataExtValue=red} "
        "DataExtRet{DataExtName=Size DataExtValue=L}}");
    // Names match regardless of case, and of two entries with the same name the first counts, so
    // Colour becomes blue and not "second". Size comes without a value, which leaves the earlier L
    // in place.
    Load(
        "CustomerRet{ListID=80-1 DataExtRet{DataExtName=COLOUR DataExtValue=blue} "
        "DataExtRet{DataExtName=colour DataExtValue=second} DataExtRet{DataExtName=Size}}");

    EXPECT_EQ(customer.DataExt.Find(u"Colour"), u"blue");
    EXPECT_EQ(customer.DataExt.Find(u"size"), u"L");
}

TEST_F(CustomerTest, UpdateCustomFieldSetsOrRemovesTheValueInQuickBooksAlone) {
    Load(kKitchen);
    const std::string field = "OwnerID=0 DataExtName=Colour ListDataExtType=Customer ListObjRef{ListID=80-1}";

    WillAnswer("DataExtModRs", "DataExtRet{DataExtName=Colour DataExtValue=blue}");
    EXPECT_TRUE(customer.UpdateCustomField(u"Colour", u"blue"));
    EXPECT_EQ(Outline(customer.RequestXML), "DataExtModRq{DataExtMod{" + field + " DataExtValue=blue}}");

    // An empty value selects the delete request instead of the one that modifies.
    WillAnswer("DataExtDelRs");
    EXPECT_TRUE(customer.UpdateCustomField(u"Colour", u""));
    EXPECT_EQ(Outline(customer.RequestXML), "DataExtDelRq{DataExtDel{" + field + "}}");
    // Neither call touches the object's own copy, which still holds the value from the load.
    EXPECT_EQ(customer.DataExt.Find(u"Colour"), u"red");
}

TEST_F(CustomerTest, ChangesToARecordFromASearchResultGoToTheRemoteHost) {
    customer.RemoteHost = u"relay";
    LoadFromSearch(customer, "CustomerQueryRs", kKitchen);
    constexpr TextView kNoPort = u"You must set the remote port value when specifying a remote host.";
    // Both calls fail before they send anything, as the count of two requests at the end confirms.
    ExpectFailure(customer.Update(), kNoPort);
    ExpectFailure(customer.UpdateCustomField(u"Colour", u"blue"), kNoPort);

    customer.RemotePort = 8080;
    WillAnswer("DataExtModRs");
    EXPECT_TRUE(customer.UpdateCustomField(u"Colour", u"blue"));
    Updated();

    ASSERT_EQ(Fake().sent.size(), 2U);
    for (const FakePlatform::Sent& sent : Fake().sent) EXPECT_EQ(sent.url, u"http://relay:8080");
}

TEST_F(CustomerTest, ASearchResultIsCountedWhenItIsSet) {
    // Fails on purpose, to leave an error text that setting the search result then has to clear.
    ASSERT_FALSE(customer.Update());
    customer.SetSearchResultXML(AnswerOf(Response("CustomerQueryRs", "CustomerRet{Name=Lee} CustomerRet{Name=Roy}")));
    EXPECT_EQ(customer.LastError.View(), u"");
    EXPECT_EQ(customer.SearchResultCount, 2);
    EXPECT_TRUE(customer.LoadFromSearchResultXML(1));
    // Indexes start at 0, so 2 is past the end of two records. The failed call leaves Roy loaded.
    EXPECT_FALSE(customer.LoadFromSearchResultXML(2));
    EXPECT_EQ(customer.CustomerName, u"Roy");

    // An empty text and an answer about vendors both leave an error. The count stays at 2, but the
    // earlier records can no longer be loaded.
    for (const Text& uncountable : {Text(), AnswerOf(Response("VendorQueryRs", "VendorRet{Name=Acme}"))}) {
        customer.SetSearchResultXML(uncountable);
        EXPECT_NE(customer.LastError.View(), u"");
        EXPECT_EQ(customer.SearchResultCount, 2);
        EXPECT_FALSE(customer.LoadFromSearchResultXML(0));
    }

    // An answer for customers without any record can be counted, so the old 2 gives way to 0.
    customer.SetSearchResultXML(AnswerOf(Response("CustomerQueryRs", "", 1)));
    EXPECT_EQ(customer.SearchResultCount, 0);
}

}  // namespace
}  // namespace quillmar::test
