/*
 * Writes and deletes the registry keys by which COM finds the classes and the type library. Both
 * directions walk ForEachClass and build their keys with ClassKey and ProgId, so a change to
 * either helper moves what is written and what is removed together.
 */
#include "com/registration.h"

#include <array>

#include "com/boundary.h"
#include "com/classes.h"
#include "com/module.h"

#include "quillmar.h"

namespace quillmar::com {
namespace {

// Written as "3.1" under each class and used again by Unregister to look up the type library, so
// both numbers must match the version that the library itself declares.
constexpr WORD kLibraryMajor = 3;
constexpr WORD kLibraryMinor = 1;

std::wstring Spelt(REFGUID guid) {
    // A GUID in braces takes 38 characters, and the terminator makes 39.
    std::array<wchar_t, 39> text{};
    StringFromGUID2(guid, text.data(), text.size());
    return text.data();
}

std::wstring ProgId(const ComClass& one) { return L"Quillmar." + std::wstring(one.name.begin(), one.name.end()); }
std::wstring ClassKey(const ComClass& one) { return L"CLSID\\" + Spelt(*one.clsid); }

void SetValue(const std::wstring& key, const std::wstring& value, const wchar_t* name = nullptr) {
    // The registry wants bytes, terminator included: "3.1" gives (3 + 1) * 2 = 8.
    const DWORD size = (static_cast<DWORD>(value.size()) + 1) * sizeof(wchar_t);
    const LSTATUS status = RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, value.c_str(), size);
    ThrowIfFailed(HRESULT_FROM_WIN32(static_cast<DWORD>(status)));
}

void DeleteKey(const std::wstring& key) {
    const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    // A key that is already gone counts as deleted, so Unregister can run twice or after a partial
    // registration.
    if (status != ERROR_FILE_NOT_FOUND) ThrowIfFailed(HRESULT_FROM_WIN32(static_cast<DWORD>(status)));
}

void RegisterOne(const ComClass& one, const std::wstring& path) {
    const std::wstring key = ClassKey(one);
    const std::wstring progId = ProgId(one);
    SetValue(key, progId);
    SetValue(key + L"\\InprocServer32", path);
    SetValue(key + L"\\InprocServer32", L"Apartment", L"ThreadingModel");
    SetValue(key + L"\\ProgID", progId);
    SetValue(key + L"\\Programmable", L"");
    SetValue(key + L"\\TypeLib", Spelt(LIBID_Quillmar));
    SetValue(key + L"\\Version", std::to_wstring(kLibraryMajor) + L'.' + std::to_wstring(kLibraryMinor));
    SetValue(progId, progId);
    SetValue(progId + L"\\CLSID", Spelt(*one.clsid));
}

}  // namespace

void Register() {
    std::wstring path = ModulePath();
    platform::ComPtr<ITypeLib> library;
    // Loading comes before any write, so a DLL whose type library cannot be loaded fails here with
    // the registry untouched.
    ThrowIfFailed(LoadOwnTypeLibrary(library.Put()));
    ThrowIfFailed(RegisterTypeLib(library.Get(), path.data(), nullptr));
    ForEachClass([&](const ComClass& one) { RegisterOne(one, path); });
}

void Unregister() {
    ForEachClass([](const ComClass& one) {
        DeleteKey(ClassKey(one));
        DeleteKey(ProgId(one));
    });
    platform::Bstr path;
    // A failed lookup is taken to mean that this version is not registered, which leaves nothing
    // to remove and is no failure.
    if (FAILED(QueryPathOfRegTypeLib(LIBID_Quillmar, kLibraryMajor, kLibraryMinor, LOCALE_NEUTRAL, path.Put()))) return;
    ThrowIfFailed(UnRegisterTypeLib(LIBID_Quillmar, kLibraryMajor, kLibraryMinor, LOCALE_NEUTRAL, SYS_WIN32));
}

}  // namespace quillmar::com
