// Hosts that load and free the DLL. Each test needs a process of its own, in which the DLL has never been loaded.
// The program is built twice: linked statically, and with GCC's run-time DLLs as MinGW links by default.

#include <stdexcept>

#include <gtest/gtest.h>

#include "dll/type_library.h"
#include "dll/usage.h"

namespace quillmar::test {
namespace {

constexpr const wchar_t* kLibgcc = L"libgcc_s_dw2-1.dll";

/// An exception of the DLL's and one of the host's own are each caught.
void ExpectBothCanThrow() {
    const Object customer("Customer");
    EXPECT_FALSE(customer.Call("Update"));
    EXPECT_EQ(customer.Get("LastError"), "You must first load the object before calling the update method");
    EXPECT_THROW(Require(E_FAIL, "The host"), std::runtime_error);
}

HMODULE Loaded(const std::wstring& name) {
    const HMODULE module = LoadLibraryW(name.c_str());
    if (!module) throw std::runtime_error("Loading " + ToUtf8(name) + " failed.");
    return module;
}

TEST(Host, WithLibgccBeforeTheDll) {
    const HMODULE libgcc = Loaded(kLibgcc);
    FreeLibrary(Loaded(DllPath()));
    EXPECT_EQ(GetModuleHandleW(DllPath().c_str()), nullptr) << "Nothing keeps a DLL that handed out no class object.";
    EXPECT_THROW(Require(E_FAIL, "The host"), std::runtime_error);

    Require(CoInitialize(nullptr), "CoInitialize");
    ExpectBothCanThrow();
    FreeLibrary(libgcc);
    ExpectBothCanThrow();
    CoUninitialize();
}

TEST(Host, WithLibgccAfterTheDll) {
    Require(CoInitialize(nullptr), "CoInitialize");
    const Object early("Term");
    const HMODULE libgcc = Loaded(kLibgcc);
    ExpectBothCanThrow();
    FreeLibrary(libgcc);
    ExpectBothCanThrow();
}

/// Windows has 1,088 TLS indexes, and gives out the lowest that is free.
DWORD NextTlsIndex() {
    const DWORD index = TlsAlloc();
    TlsFree(index);
    return index;
}

TEST(Host, ThatStartsComForEachJob) {
    const auto job = [] {
        Require(CoInitialize(nullptr), "CoInitialize");
        ExpectBothCanThrow();
        CoUninitialize();
    };
    job();
    const DWORD index = NextTlsIndex();

    ExpectFlat(GrowthOver(1200, [&] {
        job();
        ASSERT_EQ(NextTlsIndex(), index);
    }));
}

}  // namespace
}  // namespace quillmar::test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
