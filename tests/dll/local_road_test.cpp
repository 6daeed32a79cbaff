#include <bit>
#include <functional>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "dll/box_catcher.h"
#include "dll/relay.h"
#include "dll/type_library.h"

#include "quillmar.h"

namespace quillmar::test {
namespace {

using Calls = std::vector<std::string>;

/// Stands in for the SDK's session manager, for its class object and for the response set that it returns.
/// It is registered under the SDK's class identifier for as long as it lives.
class SessionManager final : public IDispatch, public IClassFactory {
public:
    SessionManager() {
        CLSID clsid{};
        Require(CLSIDFromString(L"{22E885D7-FB0B-49E3-B905-CCA6BD526B52}", &clsid), "Reading the identifier");
        Require(CoRegisterClassObject(clsid, static_cast<IClassFactory*>(this), CLSCTX_INPROC_SERVER,
                                      REGCLS_MULTIPLEUSE, &registration_),
                "Registering the session manager");
    }
    SessionManager(const SessionManager&) = delete;
    SessionManager& operator=(const SessionManager&) = delete;
    ~SessionManager() {
        CoRevokeClassObject(registration_);
        EXPECT_EQ(references_, 0U) << "The session manager or its answer was not released.";
    }

    std::string answer;     ///< If it is empty, no response set is returned.
    std::string failsIn;    ///< The member that fails.
    std::string complaint;  ///< Its description. If it is empty, the member fails with a bare HRESULT.

    /// Runs once, in the member `waitsIn`, as a host's timer would while the thread waits for QuickBooks.
    /// An answer that it sets holds only for its own calls.
    std::function<void()> meanwhile;
    std::string waitsIn = "BeginSession";

    /// The calls since the last time, as a script would write them.
    Calls TakeCalls() { return std::exchange(calls_, {}); }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        *object = nullptr;
        if (iid == IID_IUnknown || iid == IID_IDispatch) *object = static_cast<IDispatch*>(this);
        if (iid == IID_IClassFactory) *object = static_cast<IClassFactory*>(this);
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override { return --references_; }

    STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** object) override {
        calls_.emplace_back("New");
        Reach("New");
        return failsIn == "New" ? E_ACCESSDENIED : QueryInterface(iid, object);
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override {
        members_.push_back(ToUtf8(*names));
        *ids = static_cast<DISPID>(members_.size());
        return S_OK;
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT* result, EXCEPINFO* raised,
                        UINT*) override {
        const std::string member = id == DISPID_VALUE ? "Value" : members_.at(static_cast<std::size_t>(id - 1));
        calls_.push_back(member + "(" + Spelled(*arguments) + ")");
        Reach(member);
        if (member == failsIn) return Fail(*raised);
        if (member == "ToXMLString") *result = Value(answer).Detach();
        if (member == "DoRequestsFromXMLString" && !answer.empty()) {
            result->vt = VT_DISPATCH;
            return QueryInterface(IID_IDispatch, &result->byref);
        }
        return S_OK;
    }

private:
    void Reach(const std::string& member) {
        if (member != waitsIn || !meanwhile) return;
        const std::string ownAnswer = answer;
        std::exchange(meanwhile, {})();
        answer = ownAnswer;
    }

    static std::string Spelled(const DISPPARAMS& arguments) {
        std::string list;
        for (const VARIANT& argument : std::span(arguments.rgvarg, arguments.cArgs)) {
            Value copy;
            VariantCopy(&copy, const_cast<VARIANT*>(&argument));
            if (!list.empty()) list.insert(0, ", ");
            list.insert(0, copy.vt == VT_BSTR ? "'" + copy.AsText() + "'" : copy.AsText());
        }
        return list;
    }

    HRESULT Fail(EXCEPINFO& raised) const {
        if (complaint.empty()) return E_ACCESSDENIED;
        raised.scode = E_FAIL;
        raised.bstrSource = Value("Manager").Detach().bstrVal;
        raised.bstrDescription = Value(complaint).Detach().bstrVal;
        return DISP_E_EXCEPTION;
    }

    DWORD registration_ = 0;
    ULONG references_ = 0;
    std::vector<std::string> members_;
    Calls calls_;
};

Calls WholeSession(const std::string& connectionType, const std::string& request) {
    return {"New",
            "OpenConnection2('', 'Café', " + connectionType + ")",
            "BeginSession('', 2)",
            "DoRequestsFromXMLString('" + request + "')",
            "EndSession()",
            "CloseConnection()",
            "ToXMLString()"};
}

class LocalRoad : public testing::Test {
protected:
    LocalRoad() {
        manager.answer = CustomerFound("Zoë");
        customer.Let("QBConnectionString", kSettings);
    }

    static constexpr const char* kSettings = "APPLICATIONNAME=Café COMPANYFILE=Books.qbw PASSWORD=open-sesame";
    SessionManager manager;
    const Object customer{"Customer"};
};

TEST_F(LocalRoad, EachOperationHasASessionOfItsOwn) {
    for (const char* id : {"1", "2"}) {
        ASSERT_TRUE(customer.Call("Load", id)) << customer.Get("LastError");
        EXPECT_EQ(manager.TakeCalls(), WholeSession("1", customer.Get("RequestXML")));
    }
    EXPECT_EQ(customer.Get("CustomerName"), "Zoë");
}

TEST_F(LocalRoad, TheHostQueryMayLaunchQuickBooks) {
    manager.answer = Success("HostQueryRs", "<HostRet><ProductName>Pro</ProductName></HostRet>");
    const Object host("QBHost");
    host.Let("QBConnectionString", kSettings);

    ASSERT_TRUE(host.Call("Load")) << host.Get("LastError");

    EXPECT_EQ(manager.TakeCalls(), WholeSession("3", host.Get("RequestXML")));
    EXPECT_EQ(host.Get("QBProductName"), "Pro");
    EXPECT_EQ(host.Get("ResponseXML"), manager.answer);
}

TEST_F(LocalRoad, AFailureGivesTheWordsOfTheSdkAndEndsTheCalls) {
    for (const std::string member : {"OpenConnection2", "BeginSession", "DoRequestsFromXMLString", "EndSession",
                                     "CloseConnection", "ToXMLString"}) {
        manager.failsIn = member;
        manager.complaint = "Trouble in " + member;
        EXPECT_FALSE(customer.Call("Load", "1"));
        EXPECT_EQ(customer.Get("LastError"), manager.complaint);
        EXPECT_PRED2(Holds, manager.TakeCalls().back(), member);
        EXPECT_EQ(customer.Get("CustomerName"), "");
    }
    EXPECT_FALSE(customer.Call("LoadByName", "Zoë"));
    EXPECT_EQ(customer.Get("LastError"), manager.complaint + "- Manager");

    manager.failsIn.clear();
    EXPECT_TRUE(customer.Call("Load", "1"));
}

TEST_F(LocalRoad, AFailureWithoutWordsIsStillDescribed) {
    for (const auto& [member, where] : {std::pair{"New", "its start"}, {"BeginSession", "BeginSession"}}) {
        manager.failsIn = member;
        EXPECT_FALSE(customer.Call("Load", "1"));
        EXPECT_PRED2(Holds, customer.Get("LastError"), std::string("The QuickBooks SDK failed in ") + where);
        EXPECT_PRED2(Holds, customer.Get("LastError"), "0x80070005");
    }
    manager.failsIn.clear();
    manager.answer.clear();
    EXPECT_FALSE(customer.Call("Load", "1"));
    EXPECT_EQ(customer.Get("LastError"), "The QuickBooks SDK returned no answer.");
}

TEST_F(LocalRoad, TheRelayRoadLeavesTheSdkAlone) {
    LoopbackServer relay;
    relay.Serve({.body = CustomerFound("Ada")});
    Connect(customer, relay);
    EXPECT_TRUE(customer.Call("Load", "1"));
    EXPECT_EQ(manager.TakeCalls(), Calls());
}

TEST_F(LocalRoad, ACallDuringTheWaitChangesNeitherTheRequestNorTheResult) {
    ASSERT_TRUE(customer.Call("Load", "1"));
    const Calls undisturbed = manager.TakeCalls();
    manager.waitsIn = "New";
    manager.meanwhile = [&] {
        customer.Let("QBConnectionString", "APPLICATIONNAME=Other");
        manager.answer = Success("CustomerQueryRs", "");
        EXPECT_FALSE(customer.Call("Load", "2"));
        EXPECT_EQ(manager.TakeCalls().size(), 1 + undisturbed.size());
    };

    EXPECT_TRUE(customer.Call("Load", "1"));

    EXPECT_EQ(manager.TakeCalls(), Calls(undisturbed.begin() + 1, undisturbed.end()));
    EXPECT_EQ(customer.Get("LastError"), "");
    EXPECT_PRED2(Holds, customer.Get("RequestXML"), "<ListID>1</ListID>");
}

TEST_F(LocalRoad, AnAnswerIsMaskedByThePasswordOfItsOwnRequest) {
    manager.answer =
        AnswerWith(R"(<CustomerQueryRs statusCode="3260" statusSeverity="Error" statusMessage="No open-sesame"/>)");
    manager.meanwhile = [&] { customer.Let("QBConnectionString", "PASSWORD=another"); };

    EXPECT_FALSE(customer.Call("Load", "1"));

    EXPECT_EQ(customer.Get("LastError"), "No ***");
}

TEST_F(LocalRoad, AnArgumentThatChangesDuringTheWaitCountsAsItWasGiven) {
    manager.answer = Success("CustomerQueryRs", "<CustomerRet><ListID>A</ListID><Fax>333</Fax></CustomerRet>");
    ASSERT_TRUE(customer.Call("Load", "A"));
    const Value id("B");
    manager.answer = Success("CustomerQueryRs", "<CustomerRet><Name>Bob</Name></CustomerRet>");
    manager.meanwhile = [&] { id.bstrVal[0] = L'A'; };

    ASSERT_TRUE(customer.Call("Load", id));

    EXPECT_EQ(customer.Get("Fax"), "");
}

TEST_F(LocalRoad, WhatIsLoadedOrFilledInDuringAnUpdateDoesNotMixWithItsAnswer) {
    const struct {
        std::string kind, id, field;
        bool loads;
    } cases[] = {
        {"Vendor", "ListID", "Notes", true}, {"Vendor", "ListID", "Notes", false}, {"Invoice", "TxnID", "Memo", true}};
    for (const auto& [kind, id, field, loads] : cases) {
        const auto answer = [&](const std::string& verb, const std::string& record) {
            manager.answer =
                Success(kind + verb, Tagged(kind + "Ret", Tagged(id, record) + Tagged("EditSequence", record + verb)));
        };
        const Object object(kind);
        answer("QueryRs", "A");
        ASSERT_TRUE(object.Call("Load", "A"));
        answer("ModRs", "A");
        manager.meanwhile = [&] {
            answer("QueryRs", "B");
            loads ? object.Call("Load", "B") : object.Call("Reset");
            object.Let(field, "of B");
        };

        EXPECT_TRUE(object.Call("Update"));

        EXPECT_EQ(object.Get("RefID") + "|" + object.Get("EditSequence") + "|" + object.Get(field), "A|AModRs|");
    }
}

TEST_F(LocalRoad, ATextCountsAsItWasGivenWhateverConvertingAnotherArgumentDoesToIt) {
    const Object invoice("Invoice");
    invoice.Let("ItemCount", 1);
    const Value text("mine");
    VARIANT index{};
    index.vt = VT_DISPATCH;
    index.pdispVal = &manager;
    manager.waitsIn = "Value";
    manager.meanwhile = [&] { text.bstrVal[0] = L'w'; };

    invoice.Invoke("ItemDescription", DISPATCH_PROPERTYPUT, {index, text});

    EXPECT_EQ(text.AsText(), "wine");
    EXPECT_EQ(invoice.Get("ItemDescription", 0), "mine");
}

/// Whether any object of the DLL is alive.
bool IsAnyAlive() {
    const FARPROC canUnload = GetProcAddress(GetModuleHandleW(DllPath().c_str()), "DllCanUnloadNow");
    return std::bit_cast<decltype(&DllCanUnloadNow)>(canUnload)() == S_FALSE;
}

TEST(Waiting, AnObjectThatIsReleasedLivesUntilItsCallReturns) {
    SessionManager manager;
    manager.answer = CustomerFound("Ada");
    BoxCatcher boxes;
    platform::Bstr text(u" no connection string");
    VARIANT_BOOL result = VARIANT_FALSE;
    const std::function<HRESULT(_Customer*)> calls[] = {
        [&](_Customer* customer) { return customer->Load(text.Put(), &result); },
        [&](_Customer* customer) { return customer->put_QBConnectionString(text.Put()); },
    };
    for (const auto& call : calls) {
        _Customer* customer = nullptr;
        Require(Object("Customer")->QueryInterface(&customer), "Asking for the function table");
        bool wasAlive = false;
        manager.meanwhile = boxes.meanwhile = [&] {
            customer->Release();
            wasAlive = IsAnyAlive();
        };

        EXPECT_EQ(call(customer), S_OK);

        EXPECT_TRUE(wasAlive);
        EXPECT_FALSE(IsAnyAlive());
    }
    EXPECT_EQ(result, VARIANT_TRUE);
    EXPECT_EQ(boxes.Take().size(), 1U);
}

TEST(LocalRoadWithoutSdk, SaysThatItIsNotInstalled) {
    const Object host("QBHost");
    EXPECT_FALSE(host.Call("Load"));
    EXPECT_PRED2(Holds, host.Get("LastError"), "The QuickBooks SDK is not installed.");
}

}  // namespace
}  // namespace quillmar::test
