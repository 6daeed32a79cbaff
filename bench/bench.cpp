// Measures the registered DLL side by side with its yardsticks, all through function tables, and prints a table.
// With --trial it runs on a hundredth of the data, only to show that it works.

#include "platform/windows/owners.h"

#include <msxml2.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "loopback_server.h"
#include "quillmar.h"

namespace {

using quillmar::Text;
using quillmar::platform::Bstr;
using quillmar::platform::ComPtr;
using quillmar::platform::Variant;
using quillmar::test::LoopbackServer;

// A failed expectation throws, and main turns that into a message and exit code 1, so the run ends
// rather than time work that went wrong.
void Insist(bool holds, const char* what) {
    if (!holds) throw std::runtime_error(what);
}

// Widens each char to one UTF-16 unit, which is right for ASCII only.
Bstr ToBstr(const std::string& ascii) { return Bstr(Text(ascii.begin(), ascii.end())); }

template <class Interface>
ComPtr<Interface> Create(const wchar_t* progId, REFIID iid = __uuidof(Interface)) {
    CLSID clsid{};
    ComPtr<Interface> object;
    // The && matters: no object is asked for unless the ProgID was found, so clsid is never used
    // while it is still zero.
    Insist(SUCCEEDED(CLSIDFromProgID(progId, &clsid)) &&
               SUCCEEDED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, object.PutVoid())),
           "an object cannot be created");
    return object;
}

/// A query's answer with customers of about 30 values each.
std::string Customers(int count) {
    std::string xml = "<?xml version=\"1.0\" ?>\n<QBXML>\n<QBXMLMsgsRs>\n";
    xml += "<CustomerQueryRs requestID=\"0\" statusCode=\"0\" statusSeverity=\"Info\" statusMessage=\"Status OK\">\n";
    // Content goes in as it stands, so text must be escaped already and nested elements bring
    // their own leading line break.
    const auto element = [](const std::string& name, const std::string& content) {
        return '<' + name + '>' + content + "</" + name + ">\n";
    };
    for (int i = 0; i < count; ++i) {
        // Starting at 100000 keeps n at six digits for the counts used here, so all records are
        // equally long. The first gets the ListID 80100000-1614870245, the one that
        // CompareExchanges loads.
        const std::string n = std::to_string(100000 + i);
        const std::string address = '\n' + element("Addr1", "Hart &amp; Sons " + n) +
                                    element("Addr2", n + " Mill Road") + element("City", "Springfield") +
                                    element("State", "OR") + element("PostalCode", "97477");
        const std::string reference = '\n' + element("ListID", "80000002-1614870245") + element("FullName", "Net 30");
        xml += element(
            "CustomerRet",
            '\n' + element("ListID", "80" + n + "-1614870245") + element("TimeCreated", "2021-03-04T15:04:05-05:00") +
                element("TimeModified", "2022-11-30T09:41:17-05:00") + element("EditSequence", "1669819277") +
                element("Name", "Customer " + n) + element("FullName", "Customer " + n) + element("IsActive", "true") +
                element("Sublevel", "0") + element("CompanyName", "Hart &amp; Sons " + n) +
                element("FirstName", "Ann") + element("LastName", "Hart") + element("BillAddress", address) +
                element("ShipAddress", address) + element("Phone", "555-" + n) +
                element("Email", "ann" + n + "@example.com") + element("TermsRef", reference) +
                element("Balance", "1234.50") + element("TotalBalance", "1234.50") + element("AccountNumber", n) +
                element("JobStatus", "None"));
    }
    return xml + "</CustomerQueryRs>\n</QBXMLMsgsRs>\n</QBXML>\n";
}

// The work.

/// Passes a text as the interfaces take it: by reference.
template <class Interface, class Member, class... Rest>
void Pass(const ComPtr<Interface>& object, Member member, const Bstr& text, Rest... rest) {
    // The interfaces want a BSTR*, so the handle is copied to a local that has an address. The
    // string still belongs to `text`.
    BSTR argument = text.Get();
    Insist(SUCCEEDED((object.Get()->*member)(&argument, rest...)), "a call fails");
}

template <class Interface>
ComPtr<Interface> Connected(const wchar_t* progId, const LoopbackServer& relay) {
    ComPtr<Interface> object = Create<Interface>(progId);
    Pass(object, &Interface::put_QBConnectionString,
         ToBstr("HOST=127.0.0.1 QBXMLVERSION=13.0 PORT=" + std::to_string(relay.Port())));
    return object;
}

void LoadFromSearchResult(const ComPtr<_Customer>& customer, int index) {
    Variant position = quillmar::platform::LongToVariant(index);
    // The HRESULT is not looked at: isLoaded starts out false, so a call that fails without
    // setting it ends in Insist as well.
    VARIANT_BOOL isLoaded = VARIANT_FALSE;
    customer->LoadFromSearchResultXML(&position, &isLoaded);
    Insist(isLoaded, "a customer is not loaded");
}

// Makes a new object on each call, so a timing covers creation, handing over the text and loading
// record 0. That load also brings in any work put off until a record is wanted. The result must
// hold at least one customer.
ComPtr<_Customer> TakeIn(const Bstr& result) {
    ComPtr<_Customer> customer = Create<_Customer>(L"Quillmar.Customer");
    Pass(customer, &_Customer::put_SearchResultXML, result);
    LoadFromSearchResult(customer, 0);
    return customer;
}

// Reads nine texts and the balance from each of `count` records, after taking the result in
// afresh. WalkDom is the counterpart, so a property added here needs a path there to keep the
// comparison fair.
void Walk(const Bstr& result, int count) {
    const ComPtr<_Customer> customer = TakeIn(result);
    for (int i = 0; i < count; ++i) {
        LoadFromSearchResult(customer, i);
        for (const auto get : {&_Customer::get_RefID, &_Customer::get_CustomerName, &_Customer::get_CompanyName,
                               &_Customer::get_FirstName, &_Customer::get_LastName, &_Customer::get_BillAddressLine1,
                               &_Customer::get_BillAddressCity, &_Customer::get_Phone, &_Customer::get_Email}) {
            // Declared inside the loop so that each returned string is freed before the next one
            // is fetched.
            Bstr value;
            (customer.Get()->*get)(value.Put());
            Insist(!value.View().empty(), "a property is empty");
        }
        double balance = 0;
        customer->get_Balance(&balance);
        // 1234.5 has an exact binary form, so == is enough for the 1234.50 that Customers writes.
        Insist(balance == 1234.5, "a balance is wrong");
    }
}

void GenerateInvoice(int lines) {
    const ComPtr<_Invoice> invoice = Create<_Invoice>(L"Quillmar.Invoice");
    Pass(invoice, &_Invoice::put_CustomerName, Bstr(u"Hart & Sons"));
    // The interface counts in 16 bits, so `lines` must not exceed 32767; the largest count used
    // here is 10,000.
    auto count = static_cast<short>(lines);
    invoice->put_ItemCount(&count);
    const Bstr item(u"Consulting by the hour");
    const Bstr quantity(u"3");
    for (short i = 0; i < count; ++i) {
        BSTR name = item.Get();
        BSTR hours = quantity.Get();
        // The rate differs from line to line: 12.5, 13.5, 14.5 and so on.
        double rate = 12.5 + i;
        invoice->put_ItemName(i, &name);
        invoice->put_ItemQuantity(i, &hours);
        invoice->put_ItemRate(i, &rate);
    }
    Bstr request;
    invoice->GenAddXML(request.Put());
    Insist(request.View().starts_with(u"<?xml"), "no request is generated");
}

// The yardsticks.

constexpr IID kIXmlHttpRequest = {0xED8C108D, 0x4349, 0x11D2, {0x91, 0xA4, 0x00, 0xC0, 0x4F, 0x79, 0x69, 0xE8}};
// Given to Create in place of its default, __uuidof of the interface.
constexpr IID kIXmlDomDocument = {0x2933BF81, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

// Does the least that an exchange needs: a new XMLHTTP object, one post to the same server and the
// answer as text, without parsing it. What the library takes beyond this is its own overhead.
void BarePost(const LoopbackServer& relay, const Bstr& body) {
    constexpr CLSID kXmlHttp60 = {0x88D96A0A, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}};
    ComPtr<IXMLHTTPRequest> http;
    Insist(SUCCEEDED(CoCreateInstance(kXmlHttp60, nullptr, CLSCTX_INPROC_SERVER, kIXmlHttpRequest, http.PutVoid())),
           "XMLHTTP cannot be created");
    Variant isAsynchronous;
    // The answer is read as soon as send returns, so the call has to be synchronous.
    isAsynchronous.vt = VT_BOOL;
    const Bstr url = ToBstr("http://127.0.0.1:" + std::to_string(relay.Port()));
    http->open(Bstr(u"post").Get(), url.Get(), isAsynchronous, Variant(), Variant());
    http->setRequestHeader(Bstr(u"content-type").Get(), Bstr(u"application/x-qbxml").Get());
    http->send(quillmar::platform::StringToVariant(body.View()));
    Bstr answer;
    http->get_responseText(answer.Put());
    Insist(!answer.View().empty(), "the bare post gets no answer");
}

ComPtr<IXMLDOMDocument> LoadDom(const Bstr& xml) {
    ComPtr<IXMLDOMDocument> dom = Create<IXMLDOMDocument>(L"Msxml2.DOMDocument.6.0", kIXmlDomDocument);
    VARIANT_BOOL isLoaded = VARIANT_FALSE;
    dom->loadXML(xml.Get(), &isLoaded);
    Insist(isLoaded, "the DOM does not load");
    return dom;
}

void WalkDom(const Bstr& xml, int count) {
    // Built once, before the loop, so that the DOM's time does not include making these strings
    // for every record. The paths are relative to a CustomerRet element.
    const std::array paths = {Bstr(u"ListID"),           Bstr(u"Name"),     Bstr(u"CompanyName"),
                              Bstr(u"FirstName"),        Bstr(u"LastName"), Bstr(u"BillAddress/Addr1"),
                              Bstr(u"BillAddress/City"), Bstr(u"Phone"),    Bstr(u"Email"),
                              Bstr(u"Balance")};
    const ComPtr<IXMLDOMDocument> dom = LoadDom(xml);
    ComPtr<IXMLDOMNodeList> records;
    dom->selectNodes(Bstr(u"/QBXML/QBXMLMsgsRs/CustomerQueryRs/CustomerRet").Get(), records.Put());
    for (int i = 0; i < count; ++i) {
        ComPtr<IXMLDOMNode> record;
        // Compared with S_OK because MSXML answers S_FALSE, which SUCCEEDED would accept, when an
        // index or a path finds nothing.
        Insist(records && records->get_item(i, record.Put()) == S_OK, "the DOM lacks a record");
        for (const Bstr& path : paths) {
            ComPtr<IXMLDOMNode> node;
            Insist(record->selectSingleNode(path.Get(), node.Put()) == S_OK, "the DOM lacks a value");
            // The temporary owner frees the text at the end of the statement, so the DOM side also
            // pays for making and freeing each string.
            node->get_text(Bstr().Put());
        }
    }
}

// The measuring.

using Work = std::function<void()>;

// The steady clock never runs backwards, so setting the system time during a run cannot spoil a
// measurement.
double Milliseconds(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy. The list must not be empty; 501 values give index 250, the true middle,
// while an even number would give the upper of the two middle values.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Adds up the private committed memory of the whole process, in millions of bytes. Mapped files
// and images are left out, but memory that a heap keeps after a free still counts, so only a
// difference between two calls says something about one object.
double CommittedMegabytes() {
    double bytes = 0;
    MEMORY_BASIC_INFORMATION region{};
    // Steps from region to region, starting at address zero, until VirtualQuery returns 0 past the
    // last address it can describe.
    for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region) != 0;) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) bytes += region.RegionSize;
        at = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
    }
    return bytes / 1e6;
}

void PrintRow(const char* work, const char* yardstick, double own, double theirs, const char* unit, double limit) {
    // Below 1 the library is the cheaper one. A ratio equal to the limit still counts as met, and
    // a missed limit is only printed: it does not change the exit code.
    const double ratio = own / theirs;
    std::printf("| %-42s | %-27s | %8.1f %s | %8.1f %s | %5.2f | %5.2f | %-6s |\n", work, yardstick, own, unit, theirs,
                unit, ratio, limit, ratio <= limit ? "met" : "MISSED");
    std::fflush(stdout);
}

// Runs the three groups of comparisons in turn and prints a row for each measurement. Data is
// prepared before the clock starts, and the work and its yardstick get the same input or, for
// growth, inputs that differ tenfold.
class Bench {
public:
    explicit Bench(bool isTrial) : isTrial_(isTrial) {}

    void Run() {
        // The columns of 11 match those of PrintRow: 8 for the number, a space and a unit of two
        // letters.
        std::printf("| %-42s | %-27s | %11s | %11s | ratio | limit | %-6s |\n", "work", "yardstick", "Quillmar",
                    "yardstick", "");
        CompareExchanges();
        CompareReading();
        CompareGrowth();
    }

private:
    int Scaled(int count) const { return isTrial_ ? count / 100 : count; }

    /// Runs the two in turn, so that the machine's moods touch both alike, and prints their medians.
    void Compare(const char* name, const Work& work, const char* yardstickName, const Work& yardstick, int rounds,
                 double limit) const {
        std::vector<double> own;
        std::vector<double> theirs;
        // A trial makes do with one round, whose single value is then the median.
        for (int round = 0; round < (isTrial_ ? 1 : rounds); ++round) {
            own.push_back(Milliseconds(work));
            theirs.push_back(Milliseconds(yardstick));
        }
        PrintRow(name, yardstickName, Median(own), Median(theirs), "ms", limit);
    }

    void CompareWithBarePost(const char* name, const Work& work, int customers, int rounds, double limit) {
        relay_.Serve({.body = Customers(customers)});
        // Runs the work once outside the timing, so that the server has seen its request. The bare
        // post then sends the very same body and gets the same answer.
        work();
        const Bstr body = ToBstr(relay_.LastRequest().body);
        Compare(
            name, work, "a bare XMLHTTP post", [&] { BarePost(relay_, body); }, rounds, limit);
    }

    void CompareExchanges() {
        const ComPtr<_Customer> customer = Connected<_Customer>(L"Quillmar.Customer", relay_);
        const Work load = [&] {
            VARIANT_BOOL isLoaded = VARIANT_FALSE;
            Pass(customer, &_Customer::Load, Bstr(u"80100000-1614870245"), &isLoaded);
            Insist(isLoaded, "the load fails");
        };
        CompareWithBarePost("Customer.Load over a relay", load, 1, 501, 1.15);

        const ComPtr<_Query> query = Connected<_Query>(L"Quillmar.Query", relay_);
        QueryTypes type = qtCustomerSearch;
        query->put_QueryType(&type);
        const Work search = [&] {
            VARIANT_BOOL succeeded = VARIANT_FALSE;
            LONG found = 0;
            query->Search(&succeeded);
            query->get_ResultCount(&found);
            // The expected count is scaled like the served answer, so a trial looks for 100
            // customers.
            Insist(succeeded && found == Scaled(10'000), "the search fails");
        };
        CompareWithBarePost("Query.Search for 10,000 customers", search, Scaled(10'000), 11, 1.3);
    }

    void CompareReading() const {
        const int count = Scaled(10'000);
        const Bstr result = ToBstr(Customers(count));
        {
            // Taken after `result` exists, so that the source text is not counted. The holder must
            // stay alive until the second reading; the block then releases it before the timings
            // begin.
            const double before = CommittedMegabytes();
            const ComPtr<_Customer> holder = TakeIn(result);
            PrintRow("memory held for that result", "the text in UTF-16", CommittedMegabytes() - before,
                     SysStringByteLen(result.Get()) / 1e6, "MB", 2.5);
        }
        Compare(
            "taking it in", [&] { TakeIn(result); }, "MSXML DOM loadXML", [&] { LoadDom(result); }, 5, 0.5);
        // Both sides include taking the text in, not just the walk. The limit allows a third of
        // the DOM's time.
        Compare(
            "loading all, reading ten properties", [&] { Walk(result, count); }, "MSXML DOM, the same values",
            [&] { WalkDom(result, count); }, 3, 1.0 / 3);
    }

    void CompareGrowth() const {
        const Bstr many = ToBstr(Customers(Scaled(30'000)));
        const Bstr few = ToBstr(Customers(Scaled(3'000)));
        // Ten times the data may take at most twelve times as long. Work that grows in step with
        // its input comes out near 10, while quadratic work would tend towards 100.
        Compare(
            "the same walk over 30,000", [&] { Walk(many, Scaled(30'000)); }, "the walk over 3,000",
            [&] { Walk(few, Scaled(3'000)); }, 5, 12);
        Compare(
            "GenAddXML of 10,000 lines, set and written", [&] { GenerateInvoice(Scaled(10'000)); },
            "the same for 1,000", [&] { GenerateInvoice(Scaled(1'000)); }, 7, 12);
    }

    bool isTrial_;
    // Must outlive the objects connected to it, which is why they are locals of CompareExchanges.
    LoopbackServer relay_;
};

}  // namespace

int main(int argumentCount, char** arguments) {
    CoInitialize(nullptr);
    try {
        // The Bench is a temporary, destroyed at the end of this statement, so its members are
        // gone before CoUninitialize runs.
        Bench(argumentCount > 1 && std::string_view(arguments[1]) == "--trial").Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "The benchmark failed: %s.\n", failure.what());
        return 1;
    }
    CoUninitialize();
    return 0;
}
