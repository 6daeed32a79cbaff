// The four entry points, and the objects as compiled code calls them.

#include <bit>
#include <functional>

#include <gtest/gtest.h>

#include "dll/type_library.h"

#include "quillmar.h"

namespace quillmar::test {
namespace {

using platform::Bstr;
using platform::ComPtr;

/// The DLL, loaded without COM's help.
class Server : public testing::Test {
protected:
    ~Server() override { FreeLibrary(dll_); }

    template <class... Arguments>
    HRESULT Enter(const char* entryPoint, Arguments... arguments) const {
        return std::bit_cast<HRESULT(WINAPI*)(Arguments...)>(GetProcAddress(dll_, entryPoint))(arguments...);
    }

    ComPtr<IClassFactory> FactoryOf(REFCLSID clsid) const {
        ComPtr<IClassFactory> factory;
        Require(Enter("DllGetClassObject", &clsid, &IID_IClassFactory, factory.PutVoid()), "DllGetClassObject");
        return factory;
    }

private:
    HMODULE dll_ = LoadLibraryW(DllPath().c_str());
};

bool HasKey(const std::string& key) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
    RegCloseKey(opened);
    return true;
}

std::string RegistryText(const std::string& key, const wchar_t* name = nullptr) {
    std::wstring text(1024, L'\0');
    auto size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    RegGetValueW(HKEY_CLASSES_ROOT, ToWide(key).c_str(), name, RRF_RT_REG_SZ, nullptr, text.data(), &size);
    return ToUtf8(text.data());
}

/// Those keys that registering could have written which exist.
std::vector<std::string> KeysOf(const TypeLibrary& library) {
    std::vector<std::string> keys = {"TypeLib\\" + Spelt(library.guid)};
    for (const Type& type : library.types) {
        keys.push_back("Quillmar." + type.name);
        if (type.guid == GUID_NULL) continue;
        keys.push_back("CLSID\\" + Spelt(type.guid));
        keys.push_back("Interface\\" + Spelt(type.guid));
    }
    std::erase_if(keys, std::not_fn(HasKey));
    return keys;
}

TEST_F(Server, UnregistersWithoutATraceAndRegistersAgain) {
    const TypeLibrary& library = TypeLibrary::Registered();
    const std::string path = ToUtf8(DllPath());
    const std::vector<std::string> keys = KeysOf(library);
    EXPECT_EQ(keys.size(), 1 + 3 * library.ClassNames().size());

    EXPECT_EQ(Enter("DllUnregisterServer"), S_OK);
    EXPECT_EQ(KeysOf(library), std::vector<std::string>());
    EXPECT_EQ(Enter("DllUnregisterServer"), S_OK);
    ASSERT_EQ(Enter("DllRegisterServer"), S_OK);
    ASSERT_EQ(Enter("DllRegisterServer"), S_OK);

    EXPECT_EQ(KeysOf(library), keys);
    for (const std::string& name : library.ClassNames()) {
        const std::string key = "CLSID\\" + RegistryText("Quillmar." + name + "\\CLSID");
        EXPECT_EQ(RegistryText(key + "\\InprocServer32"), path);
        EXPECT_EQ(RegistryText(key + "\\InprocServer32", L"ThreadingModel"), "Apartment");
        EXPECT_EQ(RegistryText(key + "\\ProgID"), "Quillmar." + name);
        EXPECT_EQ(RegistryText(key + "\\TypeLib"), Spelt(library.guid));
    }
}

TEST_F(Server, CanUnloadWhenNoObjectAndNoLockRemains) {
    EXPECT_EQ(Enter("DllCanUnloadNow"), S_OK);
    {
        const Object customer("Customer");
        EXPECT_EQ(Enter("DllCanUnloadNow"), S_FALSE);
    }
    EXPECT_EQ(Enter("DllCanUnloadNow"), S_OK);
    FactoryOf(__uuidof(Term))->LockServer(TRUE);
    EXPECT_EQ(Enter("DllCanUnloadNow"), S_FALSE);
    FactoryOf(__uuidof(Item))->LockServer(FALSE);
    EXPECT_EQ(Enter("DllCanUnloadNow"), S_OK);
}

TEST_F(Server, RefusesWhatItCannotMakeAndKeepsNothingOfIt) {
    ComPtr<IUnknown> made;
    EXPECT_EQ(Enter("DllGetClassObject", &IID_IDispatch, &IID_IClassFactory, made.PutVoid()),
              CLASS_E_CLASSNOTAVAILABLE);
    const ComPtr<IClassFactory> factory = FactoryOf(__uuidof(Term));
    EXPECT_EQ(factory->CreateInstance(factory.Get(), IID_IUnknown, made.PutVoid()), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(factory->CreateInstance(nullptr, __uuidof(_Item), made.PutVoid()), E_NOINTERFACE);
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, nullptr), E_POINTER);
    EXPECT_FALSE(made);
    EXPECT_EQ(Enter("DllCanUnloadNow"), S_OK);
}

TEST_F(Server, CompiledCodeCallsIndependentObjectsThroughTheFunctionTable) {
    const ComPtr<IClassFactory> factory = FactoryOf(__uuidof(Check));
    ComPtr<_Check> check;
    ComPtr<_Check> other;
    ASSERT_EQ(factory->CreateInstance(nullptr, __uuidof(_Check), check.PutVoid()), S_OK);
    ASSERT_EQ(factory->CreateInstance(nullptr, __uuidof(_Check), other.PutVoid()), S_OK);

    short count = 1;
    double amount = 19.95;
    Bstr account(u"Checking");
    EXPECT_EQ(check->put_AccountName(account.Put()), S_OK);
    EXPECT_EQ(check->put_ExpenseCount(&count), S_OK);
    EXPECT_EQ(check->put_ExpenseAccountName(0, account.Put()), S_OK);
    EXPECT_EQ(check->put_ExpenseAmount(0, &amount), S_OK);
    EXPECT_TRUE(account.View() == u"Checking");

    Bstr request;
    EXPECT_EQ(check->GenAddXML(request.Put()), S_OK);
    EXPECT_NE(request.View().find(u"<Amount>19.95</Amount>"), TextView::npos) << ToUtf8(request.Get());
    VARIANT_BOOL flag = VARIANT_FALSE;
    EXPECT_EQ(check->get_isToBePrinted(&flag), S_OK);
    EXPECT_EQ(flag, VARIANT_TRUE);
    EXPECT_EQ(other->get_ExpenseCount(&count), S_OK);
    EXPECT_EQ(count, 0);
}

TEST(Unloading, DllStaysInTheProcessOnceItHasMadeAnObject) {
    EXPECT_FALSE(Object("Term").Call("LoadFromSearchResultXML", 0));
    CoFreeUnusedLibrariesEx(0, 0);
    EXPECT_NE(GetModuleHandleW(DllPath().c_str()), nullptr);
}

}  // namespace
}  // namespace quillmar::test
