/*
 * Checks how vendors, employees and time entries turn XML elements into fields and back, and in
 * which order they refuse incomplete input. Each fixture holds one record and helpers that queue
 * an answer before calling it. `Sent` runs an operation through a member pointer and returns the
 * outline of its request, while `FailureOf` returns the error text. Requests are built from
 * whatever fields earlier loads, answers and assignments left in the record, so the steps within a
 * test depend on one another.
 */
#include "names/employee.h"
#include "names/time_tracking.h"
#include "names/vendor.h"
#include "support/exchange.h"

namespace quillmar::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// `Vendor` and `Employee` use the same words for this failure.
constexpr TextView kNotLoaded = u"You must first load the object before calling the update method";
constexpr TextView kNoPort = u"You must set the remote port value when specifying a remote host.";

/// The outline of the request with which the operation succeeds when it is given that answer.
template <class Record>
std::string Sent(Record& record, bool (Record::*operation)(), std::string_view response, std::string_view returned) {
    // Goes to the end of the queue, so an answer left unused by an earlier step would be served
    // first.
    Fake().answers.push_back(AnswerOf(Response(response, returned)));
    // A fatal assertion cannot stand in a function that returns a value, so a failed operation is
    // reported here and the outline is still returned.
    EXPECT_TRUE((record.*operation)()) << Utf8(record.LastError);
    return Outline(record.RequestXML);
}

/// What `LastError` says after the operation has failed.
template <class Record>
Text FailureOf(Record& record, bool (Record::*operation)()) {
    // The marker matches no expected message, so an operation that succeeds unexpectedly makes the
    // comparison fail with a clear text.
    return (record.*operation)() ? u"(it succeeded)" : Text(record.LastError);
}

// The element texts are split around the references because an answer holds both halves of a
// reference and a request holds one. The spaces at the seams matter, as the parts are simply
// joined.
class VendorTest : public Exchange {
protected:
    /// A vendor's elements before and after its references, alike in a record and in a request.
    const std::string before =
        "Name=Acme IsActive=false CompanyName=AcmeCo FirstName=Ann MiddleName=B LastName=Li "
        "VendorAddress{Addr1=a1 Addr2=a2 Addr3=a3 Addr4=a4 City=Reno State=NV PostalCode=89501 Country=USA} "
        "Phone=111 AltPhone=222 Fax=333 Email=ann@x Contact=Cy AltContact=Di NameOnCheck=ACME AccountNumber=AN "
        "Notes=Slow ";
    // The amount has two decimals because outlines are compared as text: -20.5 in the field must
    // be written as -20.50.
    const std::string after = " CreditLimit=-20.50 VendorTaxIdent=12-34 IsVendorEligibleFor1099=true";

    void LoadAcme() {
        // Balance stands outside the shared texts since it is read but not sent.
        WillAnswer("VendorQueryRs",
                   "VendorRet{ListID=60-1 EditSequence=41 " + before +
                       "VendorTypeRef{ListID=V1 FullName=Supplies} TermsRef{ListID=T1 FullName=Net30}" + after +
                       " Balance=12.25}");
        // A failure here ends this helper but not the test that called it.
        ASSERT_TRUE(vendor.Load(u"60-1")) << Utf8(vendor.LastError);
    }

    // The answer holds nothing but a new identifier, so the other fields stay as they were for the
    // next request.
    std::string Added() { return Sent(vendor, &Vendor::Add, "VendorAddRs", "VendorRet{ListID=60-9}"); }
    std::string Updated() { return Sent(vendor, &Vendor::Update, "VendorModRs", "VendorRet{EditSequence=42}"); }

    Vendor vendor;
};

TEST_F(VendorTest, LoadReadsEachElementIntoItsField) {
    LoadAcme();

    const Vendor& v = vendor;
    EXPECT_EQ(Outline(v.RequestXML), "VendorQueryRq{ListID=60-1}");
    // The fields are grouped by type because a vector deduces a single element type. The extra
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_THAT((std::vector{v.VendorName, v.CompanyName, v.FirstName, v.MiddleName, v.LastName, v.ContactName,
                             v.AltContactName, v.NameOnCheck, v.VendorType.FullName, v.Terms.FullName}),
                ElementsAre(u"Acme", u"AcmeCo", u"Ann", u"B", u"Li", u"Cy", u"Di", u"ACME", u"Supplies", u"Net30"));
    EXPECT_THAT((std::vector{v.Phone, v.AltPhone, v.Fax, v.Email, v.AccountNumber, v.Notes, v.TaxIdent}),
                ElementsAre(u"111", u"222", u"333", u"ann@x", u"AN", u"Slow", u"12-34"));
    EXPECT_THAT((std::vector{v.Balance, v.CreditLimit}), ElementsAre(12.25, -20.5));
    EXPECT_THAT((std::vector{v.isActive, v.is1099}), ElementsAre(false, true));
    EXPECT_THAT(Utf8(v.QBEntityXML), HasSubstr("<Name>Acme</Name>"));
    // A vendor keeps no response after a successful load, in contrast to an employee.
    EXPECT_EQ(v.ResponseXML.View(), u"");
}

TEST_F(VendorTest, UpdateAndAddSendEveryFieldAndOneHalfOfEachReference) {
    LoadAcme();

    // A reference goes out by ListID if it has one and by FullName otherwise. The vendor type is
    // sent as V1, and the terms, without their identifier, as Net30.
    vendor.Terms.ListID.clear();
    const std::string fields = before + "VendorTypeRef{ListID=V1} TermsRef{FullName=Net30}" + after;
    EXPECT_EQ(Updated(), "VendorModRq{VendorMod{ListID=60-1 EditSequence=41 " + fields + "}}");
    // The next update would have to send this new sequence, so it must be taken from the answer.
    EXPECT_EQ(vendor.EditSequence, u"42");
    EXPECT_EQ(Added(), "VendorAddRq{VendorAdd{" + fields + "}}");
    EXPECT_EQ(vendor.RefID, u"60-9");
}

TEST_F(VendorTest, ResetKeepsA1099FlagThatWasNotUsedAndOnlyAnUpdateSendsEmptyFields) {
    LoadAcme();
    vendor.Reset();
    // The load had read the flag as true, which counts as use, so the reset clears it.
    EXPECT_FALSE(vendor.is1099);
    // Set after that reset and not sent or read since, so the second reset leaves it standing.
    vendor.is1099 = true;
    vendor.Reset();

    // A vendor still counts as loaded after `Reset`, so the update goes out, even with an empty
    // identifier. Empty texts and a zero credit limit are written, but empty references are left
    // out.
    EXPECT_EQ(Updated(),
              "VendorModRq{VendorMod{ListID= EditSequence= Name= IsActive=true CompanyName= FirstName= MiddleName= "
              "LastName= VendorAddress{Addr1= Addr2= Addr3= Addr4= City= State= PostalCode= Country=} Phone= AltPhone= "
              "Fax= Email= Contact= AltContact= NameOnCheck= AccountNumber= Notes= CreditLimit=0.00 VendorTaxIdent= "
              "IsVendorEligibleFor1099=true}}");
    vendor.VendorName = u"Bolt";
    // An add drops the empty texts and the zero credit limit that the update has just sent.
    EXPECT_EQ(Added(), "VendorAddRq{VendorAdd{Name=Bolt IsActive=true IsVendorEligibleFor1099=true}}");
}

TEST_F(VendorTest, LoadByNameNamesTheSourceOfItsFailures) {
    EXPECT_FALSE(vendor.LoadByName(u""));
    EXPECT_EQ(vendor.LastError.View(), u"LoadByName requires the VendorName parameter.- Tervana");

    // Without an identifier the record does not count as loaded, although its name matches the one
    // asked for.
    WillAnswer("VendorQueryRs", "VendorRet{Name=Acme}");
    EXPECT_FALSE(vendor.LoadByName(u"Acme"));
    EXPECT_EQ(vendor.LastError.View(), u"Vendor Object failed to load properly.- Tervana");
    // The name is sent as FullName, although the answer carries it as Name.
    EXPECT_EQ(Outline(vendor.RequestXML), "VendorQueryRq{FullName=Acme}");
    // The failed load must not open the way to an update.
    EXPECT_EQ(FailureOf(vendor, &Vendor::Update), kNotLoaded);
}

TEST_F(VendorTest, AddChecksTheNameBeforeTheConnectionAndUpdateTheLoadAfterIt) {
    // A host without a port makes the connection settings incomplete, so both calls below have two
    // reasons to fail and the message tells which check comes first.
    vendor.RemoteHost = u"relay";

    EXPECT_EQ(FailureOf(vendor, &Vendor::Add), u"You must set a Vendor name before calling the add method");
    EXPECT_EQ(FailureOf(vendor, &Vendor::Update), kNoPort);
}

class EmployeeTest : public Exchange {
protected:
    // The request is made for 70-1 whatever record the answer holds.
    void Load(std::string_view record) {
        WillAnswer("EmployeeQueryRs", record);
        ASSERT_TRUE(employee.Load(u"70-1")) << Utf8(employee.LastError);
    }

    void LoadAnn() {
        Load(
            R"(EmployeeRet{ListID=70-1 EditSequence=41 Name=Li,Ann IsActive=false FirstName=Ann MiddleName=B LastName=Li
            EmployeeAddress{Addr1=a1 Addr2=a2 Addr3=a3 City=Reno State=NV PostalCode=89501 Country=USA} PrintAs=ALI
            Phone=111 AltPhone=222 SSN=123-45 Email=ann@x Gender=Female HiredDate=2019-01-02 ReleasedDate=2021-03-04
            AccountNumber=AN Notes=Nights})");
    }

    std::string Added() { return Sent(employee, &Employee::Add, "EmployeeAddRs", "EmployeeRet{ListID=70-9}"); }

    Employee employee;
};

TEST_F(EmployeeTest, LoadReadsEachElementIntoItsField) {
    // The answer has Addr3=a3, but this value must survive, as the third address line of an
    // employee is not read.
    employee.Address.Addr3 = u"held";
    LoadAnn();

    const Employee& e = employee;
    EXPECT_EQ(Outline(e.RequestXML), "EmployeeQueryRq{ListID=70-1}");
    // Dates change form on the way in: 2019-01-02 becomes 1/2/2019, month first and without
    // leading zeros.
    EXPECT_THAT((std::vector{e.EmployeeName, e.FirstName, e.MiddleName, e.LastName, e.EmployeePrintAsName,
                             e.Address.Addr3, e.HireDate, e.ReleaseDate}),
                ElementsAre(u"Li,Ann", u"Ann", u"B", u"Li", u"ALI", u"held", u"1/2/2019", u"3/4/2021"));
    EXPECT_THAT((std::vector{e.Phone, e.AltPhone, e.SSN, e.Email, e.AccountNumber, e.Notes}),
                ElementsAre(u"111", u"222", u"123-45", u"ann@x", u"AN", u"Nights"));
    // Female is read as 2.
    EXPECT_EQ(e.Gender, 2);
    EXPECT_THAT(Utf8(e.ResponseXML), HasSubstr("<SSN>"));

    // Of all that a record may lack, only the gender is forgotten.
    Load("EmployeeRet{ListID=70-1}");
    // Zero stands for no gender, and the add after a reset accordingly sends none.
    EXPECT_EQ(e.Gender, 0);
    EXPECT_EQ(e.HireDate, u"1/2/2019");
}

TEST_F(EmployeeTest, UpdateAndAddEachSendTheirOwnFields) {
    LoadAnn();
    // Set so that its absence from both requests shows the line is not sent either.
    employee.Address.Addr3 = u"held";
    const std::string names =
        "FirstName=Ann MiddleName=B LastName=Li EmployeeAddress{Addr1=a1 Addr2=a2 City=Reno State=NV PostalCode=89501} "
        "PrintAs=ALI";

    // An update sends the active flag, phone, account number and notes but not the gender; the add
    // below does the reverse. The answer's Gender=Male replaces Female, which that add then shows.
    EXPECT_EQ(Sent(employee, &Employee::Update, "EmployeeModRs", "EmployeeRet{EditSequence=42 Gender=Male}"),
              "EmployeeModRq{EmployeeMod{ListID=70-1 EditSequence=41 IsActive=false " + names +
                  " Phone=111 AltPhone=222 Email=ann@x AccountNumber=AN Notes=Nights}}");
    EXPECT_EQ(employee.EditSequence, u"42");
    // An update leaves the XML from the load in place, while the add further down replaces it with
    // its own answer.
    EXPECT_THAT(Utf8(employee.QBEntityXML), HasSubstr("EmployeeQueryRs"));

    EXPECT_EQ(Added(), "EmployeeAddRq{EmployeeAdd{" + names + " AltPhone=222 Email=ann@x Gender=Male}}");
    EXPECT_EQ(employee.RefID, u"70-9");
    EXPECT_THAT((std::vector{Utf8(employee.QBEntityXML), Utf8(employee.ResponseXML)}),
                testing::Each(HasSubstr("EmployeeAddRs")));

    // No load in these tests gives 5, yet it is written as Female, the same as 2.
    employee.Gender = 5;
    EXPECT_THAT(Added(), HasSubstr("Gender=Female"));
}

TEST_F(EmployeeTest, ResetAlsoForgetsTheLoadAndTheLastError) {
    LoadAnn();
    // Leaves an error behind, so that the reset has something to clear.
    WillAnswer("EmployeeQueryRs", "EmployeeRet{Name=Roy}");
    EXPECT_FALSE(employee.Load(u"70-2"));
    EXPECT_EQ(employee.LastError.View(), u"Employee Object failed to load properly.");

    employee.Reset();

    EXPECT_EQ(employee.LastError.View(), u"");
    // An employee is added without a check for a name, and the empty texts are sent, unlike those
    // of a vendor.
    EXPECT_EQ(Added(),
              "EmployeeAddRq{EmployeeAdd{FirstName= MiddleName= LastName= "
              "EmployeeAddress{Addr1= Addr2= City= State= PostalCode=} PrintAs= AltPhone= Email=}}");
    // Neither the load before the reset nor the add after it allows an update.
    EXPECT_EQ(FailureOf(employee, &Employee::Update), kNotLoaded);
}

class TimeTrackingTest : public Exchange {
protected:
    // The version is needed before anything can be sent, and it also decides the form of the
    // billing state: 6.0 gives BillableStatus, while 5.0 gives IsBillable.
    TimeTrackingTest() { entry.QBXMlversion = u"6.0"; }

    void Load(const std::string& elements) {
        // Adds the identifier, so callers list just the elements that matter to them.
        WillAnswer("TimeTrackingQueryRs", "TimeTrackingRet{TxnID=T-1 " + elements + "}");
        ASSERT_TRUE(entry.Load(u"T-1")) << Utf8(entry.LastError);
    }

    void LoadWhole() {
        Load(R"(EditSequence=41 TxnDate=2021-03-04 EntityRef{ListID=E1 FullName=Ann} CustomerRef{ListID=C1 FullName=Lee}
            ItemServiceRef{ListID=S1 FullName=Tiling} Duration=PT7H45M30S ClassRef{ListID=K1 FullName=West} Notes=Floor
            BillableStatus=NotBillable)");
    }

    std::string Added() { return Sent(entry, &TimeTracking::Add, "TimeTrackingAddRs", "TimeTrackingRet{TxnID=T-9}"); }

    TimeTracking entry;
};

TEST_F(TimeTrackingTest, LoadReadsEachElementAndAddSendsIt) {
    LoadWhole();

    EXPECT_EQ(Outline(entry.RequestXML), "TimeTrackingQueryRq{TxnID=T-1}");
    EXPECT_THAT((std::vector{entry.RefID, entry.EditSequence, entry.Resource.FullName, entry.Customer.FullName,
                             entry.ServiceItem.FullName, entry.Class.FullName}),
                ElementsAre(u"T-1", u"41", u"Ann", u"Lee", u"Tiling", u"West"));
    // The 30 seconds of PT7H45M30S have no field here, so the add below writes PT7H45M0S.
    EXPECT_THAT((std::vector{entry.Duration.hours, entry.Duration.minutes}), ElementsAre(7, 45));

    // The resource goes out by ListID alone, while the customer, service item and class are sent
    // with both halves.
    EXPECT_EQ(Added(),
              "TimeTrackingAddRq{TimeTrackingAdd{TxnDate=2021-03-04 EntityRef{ListID=E1} "
              "CustomerRef{ListID=C1 FullName=Lee} ItemServiceRef{ListID=S1 FullName=Tiling} Duration=PT7H45M0S "
              "ClassRef{ListID=K1 FullName=West} Notes=Floor BillableStatus=NotBillable}}");
    EXPECT_EQ(entry.RefID, u"T-9");
    // Adding a time entry keeps the XML of the load, whereas adding an employee replaces it.
    EXPECT_THAT(Utf8(entry.QBEntityXML), HasSubstr("TimeTrackingQueryRs"));
}

TEST_F(TimeTrackingTest, AfterResetAnEntryIsBillableAndDatedNow) {
    LoadWhole();
    // A fixed clock makes the date after the reset predictable, time of day included.
    Fake().now = {2024, 2, 29, 17, 30, 0};

    entry.Reset();

    EXPECT_EQ(platform::FormatDate(entry.TransactionDate), u"2/29/2024 17:30:00");
    entry.QBXMlversion = u"5.0";
    entry.Resource.FullName = u"Bo";
    // Minutes are not carried over into hours: 90 is written as PT0H90M0S.
    entry.Duration.minutes = 90;
    // The four characters `&#34` become a quotation mark with or without a semicolon after them.
    // The semicolon at the end is not part of the match and stays, which gives `"a";`.
    entry.Notes = u"&#34a&#34;";
    EXPECT_EQ(Added(),
              "TimeTrackingAddRq{TimeTrackingAdd{TxnDate=2024-02-29 EntityRef{FullName=Bo} Duration=PT0H90M0S "
              "Notes=\"a\"; IsBillable=true}}");
}

TEST_F(TimeTrackingTest, ReadsTheBillingStateInEitherForm) {
    // The first entry names the tuple type for the rest. HasBeenBilled sets both flags, as a
    // billed entry is billable too.
    for (const auto& [elements, isBillable, isBilled] : {std::tuple{"BillableStatus=HasBeenBilled", true, true},
                                                         {"BillableStatus=NotBillable", false, false},
                                                         {"IsBillable=true IsBilled=true", true, true},
                                                         {"BillableStatus=Billable", true, false},
                                                         {"IsBillable=false", false, false}}) {
        // The same entry is loaded again each time, so a flag from the row before must be
        // overwritten: Billable has to clear the billed flag that the third row set.
        Load(elements);
        EXPECT_THAT((std::vector{entry.isBillable, entry.isBilled}), ElementsAre(isBillable, isBilled)) << elements;
    }
}

TEST_F(TimeTrackingTest, AddNeedsAResourceThenADurationThenAVersion) {
    // Made anew because the fixture's entry already has a version, which would hide the last
    // failure.
    TimeTracking fresh;

    EXPECT_EQ(FailureOf(fresh, &TimeTracking::Add),
              u"You must set a resource ID or name before calling the add method");
    fresh.Resource.ListID = u"E1";
    EXPECT_EQ(FailureOf(fresh, &TimeTracking::Add), u"You must set a duration before calling the add method");
    // Minus one counts as a duration that is set, so the check passes and the missing version is
    // what fails next.
    fresh.Duration.hours = -1;
    EXPECT_EQ(FailureOf(fresh, &TimeTracking::Add), u"Type mismatch");
}

TEST_F(TimeTrackingTest, DeleteNeedsTheTimeOfDeletionAndKeepsTheFields) {
    LoadWhole();

    // The answer is no refusal, but without a time of deletion the call still fails.
    WillAnswer("TxnDelRs", "TxnID=T-1");
    EXPECT_EQ(FailureOf(entry, &TimeTracking::Delete), u"The answer does not say when the entry was deleted.");

    // Repeating the call works because the failure left the identifier in place, and it remains
    // even after the deletion succeeds.
    EXPECT_EQ(Sent(entry, &TimeTracking::Delete, "TxnDelRs", "TimeDeleted=2021-03-05T10:00:00-05:00"),
              "TxnDelRq{TxnDelType=TimeTracking TxnID=T-1}");
    EXPECT_EQ(entry.RefID, u"T-1");
}

}  // namespace
}  // namespace quillmar::test
