#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "dll/box_catcher.h"
#include "dll/relay.h"
#include "dll/rigged_object.h"

#include "quillmar.h"

namespace quillmar::test {
namespace {

const std::string kName = "Ada, Countess of Lovelace";  // Too long to be stored without an allocation.

/// Each test runs twice: with one allocation that fails, and with all that follow it failing too.
class FailedAllocation : public testing::TestWithParam<bool> {
protected:
    /// Runs a round for each allocation that its call to `Starved` makes, failing that one, and a last round in which
    /// none fails. No round may leak.
    void Sweep(const std::function<void()>& round) {
        // The first round fills what the DLL keeps for good.
        position_ = kNever;
        round();
        const long live = allocator_.live;
        position_ = 0;
        do {
            SCOPED_TRACE("allocation " + std::to_string(position_));
            round();
            ASSERT_EQ(allocator_.live, live);
            ++position_;
        } while (wasStarved && !HasFailure());
        EXPECT_GT(position_, 1) << "No allocation was made to fail.";
    }

    HRESULT Starved(const std::function<HRESULT()>& call) {
        allocator_.made = 0;
        allocator_.failFrom = position_;
        allocator_.failUntil = GetParam() || position_ == kNever ? kNever : position_ + 1;
        const HRESULT result = call();
        allocator_.failUntil = 0;
        wasStarved = allocator_.made > position_;
        EXPECT_TRUE(result == S_OK || (wasStarved && result == E_OUTOFMEMORY)) << std::hex << result;
        return result;
    }

    /// Runs an operation and tells whether it succeeded. If not, it must have said why.
    bool Operate(const Object& object, const char* name, std::initializer_list<VARIANT> arguments = {}) {
        Value result;
        if (FAILED(Starved([&] { return object.TryInvoke(name, DISPATCH_METHOD, arguments, &result); }))) return false;
        const bool succeeded = result.AsText() == "True";
        EXPECT_TRUE(succeeded || wasStarved);
        EXPECT_EQ(object.Get("LastError"), succeeded ? "" : "Out of memory");
        return succeeded;
    }

    /// Sets a property and tells whether that succeeded. If not, it must have shown a box or have been refused.
    bool Let(const Object& object, const char* name, std::initializer_list<VARIANT> arguments) {
        BoxCatcher boxes;
        const HRESULT result = Starved([&] { return object.TryInvoke(name, DISPATCH_PROPERTYPUT, arguments); });
        return boxes.Take().empty() && SUCCEEDED(result);
    }

    static std::string Summary(const Object& customer) {
        return customer.Get("RefID") + "|" + customer.Get("CustomerName") + "|" + customer.Get("Balance");
    }

    const std::string loaded = "ID of " + kName + "|" + kName + "|12.5";
    LoopbackServer relay;
    bool wasStarved = false;

private:
    static constexpr long kNever = std::numeric_limits<long>::max();
    Allocator& allocator_ = *RiggedExport<Allocator*()>("RiggedAllocator")();
    long position_ = 0;
};

INSTANTIATE_TEST_SUITE_P(, FailedAllocation, testing::Bool(),
                         [](const auto& run) { return run.param ? "FromThenOn" : "Once"; });

TEST_P(FailedAllocation, InCreating) {
    for (const CLSID& clsid :
         {__uuidof(QBHost), __uuidof(Customer), __uuidof(Invoice), __uuidof(Check), __uuidof(Query)}) {
        Sweep([&] {
            platform::ComPtr<IDispatch> object;
            const HRESULT result = Starved([&] { return CreateRigged(clsid, object); });
            EXPECT_EQ(SUCCEEDED(result), static_cast<bool>(object));
        });
    }
    EXPECT_EQ(RiggedExport<decltype(DllCanUnloadNow)>("DllCanUnloadNow")(), S_OK);
}

TEST_P(FailedAllocation, InALet) {
    const std::pair<const char*, std::string> lets[] = {
        {"CustomerName", kName}, {"QBConnectionString", "HOST=relay.example PORT=80 PASSWORD=open-sesame"}};
    for (const auto& [name, value] : lets) {
        Sweep([&, name = name, value = value] {
            const Object customer = RiggedObject(__uuidof(Customer));
            if (Let(customer, name, {Value(value)})) {
                EXPECT_EQ(customer.Get(name), value);
            }
        });
    }
    Sweep([&] {
        const Object invoice = RiggedObject(__uuidof(Invoice));
        const bool succeeded = Let(invoice, "ItemCount", {Value(50)});
        EXPECT_EQ(invoice.Get("ItemCount"), succeeded ? "50" : "0");
    });
}

TEST_P(FailedAllocation, InTakingASearchResult) {
    Sweep([&] {
        const Object customer = RiggedObject(__uuidof(Customer));
        customer.Let("SearchResultXML", CustomerFound("Eve"));
        if (!Let(customer, "SearchResultXML", {Value(CustomerFound(kName))})) return;
        EXPECT_TRUE(customer.Call("LoadFromSearchResultXML", 0));
        EXPECT_EQ(Summary(customer), loaded);
    });
}

TEST_P(FailedAllocation, InALoadLeavesTheRecordAsItWas) {
    relay.Serve({.body = CustomerFound(kName)});
    Sweep([&] {
        const Object customer = RiggedObject(__uuidof(Customer));
        Connect(customer, relay);
        customer.Let("SearchResultXML", Success("CustomerQueryRs", CustomerRet("Eve", "99.00")));
        ASSERT_TRUE(customer.Call("LoadFromSearchResultXML", 0));

        const bool succeeded = Operate(customer, "Load", {Value("1")});

        EXPECT_EQ(Summary(customer), succeeded ? loaded : "ID of Eve|Eve|99");
        EXPECT_TRUE(customer.Call("LoadFromSearchResultXML", 0));
    });
}

TEST_P(FailedAllocation, InAnAddSendsTheWholeRequestOrNone) {
    relay.Serve({.body = Success("InvoiceAddRs", "<InvoiceRet><TxnID>1A2B-1234567890</TxnID></InvoiceRet>")});
    std::string whole;
    Sweep([&] {
        const Object invoice = RiggedObject(__uuidof(Invoice));
        Connect(invoice, relay);
        invoice.Let("CustomerName", kName);
        invoice.Let("ItemCount", 1);
        invoice.Let("ItemName", 0, "Analytical engine");
        invoice.Let("ItemQuantity", 0, "2");
        invoice.Let("ItemRate", 0, 1250.75);
        const int before = relay.RequestCount();

        const bool succeeded = Operate(invoice, "Add");

        if (whole.empty()) whole = relay.LastRequest().body;
        EXPECT_EQ(relay.LastRequest().body, whole);
        EXPECT_GE(relay.RequestCount(), before + (succeeded ? 1 : 0));
        EXPECT_EQ(invoice.Get("RefID"), succeeded ? "1A2B-1234567890" : "");
    });
    EXPECT_PRED2(Holds, whole, "<Rate>1250.75</Rate>");
}

}  // namespace
}  // namespace quillmar::test
