#include <array>
#include <future>
#include <latch>
#include <vector>

#include <gtest/gtest.h>

#include "dll/box_catcher.h"
#include "dll/relay.h"
#include "dll/usage.h"

#include "quillmar.h"

namespace quillmar::test {
namespace {

TEST(Endurance, TheMeasureSeesALeak) {
    std::vector<platform::Bstr> texts;
    std::vector<HANDLE> events;
    texts.reserve(1000);
    events.reserve(1000);
    const Usage growth = GrowthOver(500, [&] {
        texts.emplace_back(Text(100, u'x'));
        events.push_back(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    });
    for (HANDLE event : events) CloseHandle(event);
    EXPECT_GT(growth.heapBytes, kSpareBytes);
    EXPECT_GT(growth.handles, kSpareHandles);
}

TEST(Endurance, CreatingLoadingAndReleasingLeavesNothingBehind) {
    CLSID clsid{};
    Require(CLSIDFromProgID(L"Quillmar.Customer", &clsid), "Looking up the class");
    // Going through the registry in each round would take far longer than all else.
    platform::ComPtr<IClassFactory> factory;
    Require(CoGetClassObject(clsid, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, factory.PutVoid()), "The class");
    const Value result(Success("CustomerQueryRs", CustomerRet("Ada") + CustomerRet("Charles Babbage")));

    ExpectFlat(GrowthOver(100'000, [&] {
        platform::ComPtr<IDispatch> created;
        Require(factory->CreateInstance(nullptr, IID_IDispatch, created.PutVoid()), "Creating a customer");
        const Object customer(std::move(created));
        customer.Let("SearchResultXML", result);
        customer.Invoke("LoadFromSearchResultXML", DISPATCH_METHOD, {Value(1)});
        ASSERT_EQ(customer.Get("CustomerName"), "Charles Babbage");
    }));
}

/// The least that an exchange takes. It calls by name, so as to share no code with the library's own.
void BarePost(const LoopbackServer& relay, const std::string& body) {
    CLSID clsid{};
    Require(CLSIDFromProgID(L"Msxml2.XMLHTTP.6.0", &clsid), "Looking up XMLHTTP");
    platform::ComPtr<IDispatch> created;
    Require(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, created.PutVoid()), "XMLHTTP");
    const Object http(std::move(created));
    const Value url("http://127.0.0.1:" + std::to_string(relay.Port()));
    http.Invoke("open", DISPATCH_METHOD, {Value("post"), url, Value(false)});
    http.Invoke("setRequestHeader", DISPATCH_METHOD, {Value("content-type"), Value("application/x-qbxml")});
    http.Invoke("send", DISPATCH_METHOD, {Value(body)});
    EXPECT_NE(http.Get("responseText"), "");
}

TEST(Endurance, ExchangesLeaveNothingBehind) {
    LoopbackServer relay;
    const Object customer("Customer");
    Connect(customer, relay);

    const auto serveNext = [&relay] {
        const bool isSound = relay.RequestCount() % 4 != 0;
        relay.Serve({.body = isSound ? CustomerFound("Ada") : "<html>Not now</html>"});
        return isSound;
    };

    const Usage growth = GrowthOver(2000, [&] {
        const bool isSound = serveNext();
        ASSERT_EQ(customer.Call("Load", "1"), isSound) << customer.Get("LastError");
    });

    // Wine's XMLHTTP loses some memory in each exchange, whoever calls it.
    const std::string body = relay.LastRequest().body;
    ExpectFlat(growth, GrowthOver(2000, [&] { serveNext(), BarePost(relay, body); }));
}

/// Exchanges with a relay of its own, loads and fails, always with texts that no other thread has.
void WorkAs(const std::string& name, std::latch& start) {
    LoopbackServer relay;
    start.arrive_and_wait();
    const BoxCatcher boxes;
    for (int round = 0; round < 25 && !testing::Test::HasFailure(); ++round) {
        const std::string own = name + " in round " + std::to_string(round);
        relay.Serve({.body = CustomerFound(own)});
        const Object customer("Customer");
        Connect(customer, relay, " USER=" + name);
        ASSERT_TRUE(customer.Call("LoadByName", own)) << customer.Get("LastError");
        EXPECT_EQ(relay.LastRequest().body, "|" + name + "||||" + customer.Get("RequestXML"));
        EXPECT_PRED2(Holds, customer.Get("RequestXML"), own);

        for (int i = 0; i < 20; ++i) {
            customer.Let("SearchResultXML", own);
            EXPECT_FALSE(customer.Call("LoadFromSearchResultXML", 0));
            EXPECT_PRED2(Holds, customer.Get("LastError"), own);
            customer.Let("SearchResultXML", customer.Get("ResponseXML"));
            EXPECT_TRUE(customer.Call("LoadFromSearchResultXML", 0));
            EXPECT_EQ(customer.Get("CustomerName"), own);
        }
    }
}

/// Runs the work in this many apartments at once, each in a thread of its own.
template <class Work>
void InApartments(int count, Work work) {
    std::latch start(count);
    std::vector<std::future<void>> threads;
    for (int i = 0; i < count; ++i) {
        threads.push_back(std::async(std::launch::async, [i, &start, &work] {
            EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
            work(i, start);
            CoUninitialize();
        }));
    }
    for (std::future<void>& thread : threads) thread.get();
}

TEST(Endurance, EightApartmentsDoNotDisturbEachOther) {
    InApartments(8, [](int i, std::latch& start) { WorkAs("Clerk" + std::to_string(i), start); });
}

/// Learns a member's parameters, as a host that calls them by name does: from the type information and by their names.
void LearnMembers(std::latch& start) {
    const Object customer("Customer");
    std::wstring member = L"Load";
    std::wstring parameter = L"ID";
    std::array names = {member.data(), parameter.data()};
    start.arrive_and_wait();
    for (int round = 0; round < 200 && !testing::Test::HasFailure(); ++round) {
        platform::ComPtr<ITypeInfo> info;
        ASSERT_EQ(customer->GetTypeInfo(0, 0, info.Put()), S_OK);
        TYPEATTR* attributes = nullptr;
        ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
        EXPECT_EQ(attributes->guid, __uuidof(_Customer));
        info->ReleaseTypeAttr(attributes);

        std::array<DISPID, 2> ids{};
        ASSERT_EQ(customer->GetIDsOfNames(IID_NULL, names.data(), names.size(), 0, ids.data()), S_OK);
        EXPECT_EQ(ids[1], 0);
    }
}

TEST(Endurance, ApartmentsLearnTheMembersAtOnce) {
    InApartments(4, [](int, std::latch& start) { LearnMembers(start); });
}

}  // namespace
}  // namespace quillmar::test
