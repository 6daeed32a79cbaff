// What compiled clients and scripts rely on: names, identifiers, and the place and shape of every member.

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "dll/type_library.h"

namespace quillmar::test {
namespace {

/// A member as Visual Basic would declare it, but for the word that tells a Let from a Get.
std::string Declaration(const Member& member) {
    std::string arguments;
    for (std::size_t i = 0; i < member.ArgumentCount(); ++i) {
        const Parameter& parameter = member.parameters[i];
        if (i > 0) arguments += ", ";
        if (parameter.isOptional) arguments += "Optional ";
        arguments += (parameter.isByReference ? "ByRef " : "ByVal ") + parameter.name + " As " + parameter.typeName;
    }
    if (member.kind == INVOKE_FUNC || !arguments.empty()) arguments = '(' + arguments + ')';
    return member.name + arguments + " As " + member.Held().typeName;
}

std::string Accessor(const Member& member) {
    if (member.kind == INVOKE_FUNC) return "Function";
    if (member.kind == INVOKE_PROPERTYGET) return "Get";
    return member.Held().isByReference ? "Let ByRef" : "Let ByVal";
}

std::string Flags(WORD flags) {
    constexpr std::pair<WORD, const char*> kWords[] = {
        {TYPEFLAG_FCANCREATE, " creatable"},
        {TYPEFLAG_FDUAL, " dual"},
        {TYPEFLAG_FOLEAUTOMATION, " oleautomation"},
        {TYPEFLAG_FNONEXTENSIBLE, " nonextensible"},
        {TYPEFLAG_FHIDDEN, " hidden"},
        {TYPEFLAG_FRESTRICTED, " restricted"},
    };
    std::string words;
    for (const auto& [flag, word] : kWords) {
        if (flags & flag) words += word;
    }
    return words;
}

/// The whole library, its types by name. Accessors that follow each other with one declaration share a line.
std::string Listing(TypeLibrary library) {
    std::ostringstream out;
    out << "Library " << library.name << ' ' << Spelt(library.guid) << ' ' << library.version;
    std::ranges::sort(library.types, {}, &Type::name);
    for (const Type& type : library.types) {
        const char* kind = type.kind == TKIND_COCLASS ? "Class "
                           : type.kind == TKIND_ENUM  ? "Enum "
                           : type.kind == TKIND_ALIAS ? "Alias "
                                                      : "Interface ";
        out << "\n\n" << kind << type.name << (type.base.empty() ? "" : " As " + type.base);
        out << (type.guid == GUID_NULL ? "" : ' ' + Spelt(type.guid)) << Flags(type.flags);
        for (const Constant& constant : type.constants) out << "\n    " << constant.name << " = " << constant.value;
        std::string previous;
        for (const Member& member : type.members) {
            const std::string declaration = Declaration(member);
            out << (declaration == previous ? ", " : "\n    " + declaration + ": ") << Accessor(member);
            previous = declaration;
        }
    }
    return out.str() + '\n';
}

TEST(Contract, TypeLibraryIsAsListed) {
    const std::string listing = Listing(TypeLibrary::Registered());
    std::ofstream("contract.actual.txt", std::ios::binary) << listing;
    std::ostringstream stored;
    stored << std::ifstream(CONTRACT_LISTING).rdbuf();
    EXPECT_TRUE(listing == stored.str()) << "Compare " CONTRACT_LISTING " with contract.actual.txt in the build folder";
    EXPECT_FALSE(TypeLibrary::Registered().hasHelp);
}

TEST(Contract, ListedOrderIsThatOfTheFunctionTable) {
    constexpr ULONG_PTR kEntriesOfIDispatch = 7;
    for (const Type& type : TypeLibrary::Registered().types) {
        ULONG_PTR entry = kEntriesOfIDispatch;
        for (const Member& member : type.members) {
            ASSERT_EQ(member.tableOffset, sizeof(void*) * entry++) << type.name << '.' << member.name;
        }
    }
}

TEST(Contract, EachProgramIdentifierLeadsToItsClassAndItsInterfaceAlone) {
    const TypeLibrary& library = TypeLibrary::Registered();
    for (const Type& type : library.types) {
        if (type.kind != TKIND_COCLASS) continue;
        CLSID clsid{};
        CLSIDFromProgID(ToWide("Quillmar." + type.name).c_str(), &clsid);
        EXPECT_EQ(Spelt(clsid), Spelt(type.guid)) << type.name;

        const Object object(type.name);
        for (const Type& asked : library.types) {
            platform::ComPtr<IUnknown> answer;
            const bool isOwn = asked.name == type.base || (asked.kind == TKIND_ALIAS && asked.base == type.base);
            EXPECT_EQ(object->QueryInterface(asked.guid, answer.PutVoid()), isOwn ? S_OK : E_NOINTERFACE)
                << type.name << " as " << asked.name;
            EXPECT_EQ(answer.Get(), isOwn ? object.operator->() : nullptr);
        }
    }
}

TEST(Contract, VersionResourceSaysThreeAndSelfRegistering) {
    const std::wstring path = DllPath();
    std::vector<char> resource(GetFileVersionInfoSizeW(path.c_str(), nullptr));
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(resource.size()), resource.data()));
    const auto find = [&resource](const std::wstring& key) {
        void* value = nullptr;
        UINT size = 0;
        return VerQueryValueW(resource.data(), key.c_str(), &value, &size) ? value : nullptr;
    };
    const std::wstring texts = L"\\StringFileInfo\\040904B0\\";
    EXPECT_STREQ(static_cast<wchar_t*>(find(texts + L"FileVersion")), L"3.00");
    EXPECT_STREQ(static_cast<wchar_t*>(find(texts + L"ProductVersion")), L"3.00");
    EXPECT_TRUE(find(texts + L"OLESelfRegister"));
    const auto* numbers = static_cast<VS_FIXEDFILEINFO*>(find(L"\\"));
    ASSERT_TRUE(numbers);
    EXPECT_EQ(numbers->dwFileVersionMS, 0x30000U);
    EXPECT_EQ(numbers->dwProductVersionMS, 0x30000U);
}

TEST(Contract, DllExportsTheFourEntryPointsAndImportsOnlyFromWindows) {
    const Object keepsItLoaded("QBHost");
    const char* image = reinterpret_cast<const char*>(GetModuleHandleW(DllPath().c_str()));
    ASSERT_TRUE(image);
    const auto* headers =
        reinterpret_cast<const IMAGE_NT_HEADERS32*>(image + reinterpret_cast<const IMAGE_DOS_HEADER*>(image)->e_lfanew);
    const auto directory = [&](int which) {
        return static_cast<const void*>(image + headers->OptionalHeader.DataDirectory[which].VirtualAddress);
    };

    const auto* exports = static_cast<const IMAGE_EXPORT_DIRECTORY*>(directory(IMAGE_DIRECTORY_ENTRY_EXPORT));
    const auto* names = reinterpret_cast<const DWORD*>(image + exports->AddressOfNames);
    std::vector<std::string> exported;
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) exported.emplace_back(image + names[i]);
    EXPECT_EQ(exported, (std::vector<std::string>{"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer",
                                                  "DllUnregisterServer"}));

    const std::set<std::string> ofWindows = {"ADVAPI32.DLL", "KERNEL32.DLL", "MSVCRT.DLL",
                                             "OLE32.DLL",    "OLEAUT32.DLL", "USER32.DLL"};
    const auto* import = static_cast<const IMAGE_IMPORT_DESCRIPTOR*>(directory(IMAGE_DIRECTORY_ENTRY_IMPORT));
    for (; import->Name != 0; ++import) {
        std::string name = image + import->Name;
        CharUpperA(name.data());
        EXPECT_TRUE(ofWindows.contains(name)) << name;
    }
}

}  // namespace
}  // namespace quillmar::test
