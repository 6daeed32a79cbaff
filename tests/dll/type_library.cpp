#include "dll/type_library.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <stdexcept>

namespace quillmar::test {
namespace {

using platform::Bstr;
using platform::ComPtr;

constexpr GUID kLibrary = {0x1A5C4E83, 0x8EFE, 0x4DB7, {0xB4, 0x53, 0x46, 0x5B, 0x23, 0x32, 0x58, 0x76}};

std::string NameOf(ITypeInfo* info, MEMBERID member = MEMBERID_NIL) {
    Bstr name;
    Require(info->GetDocumentation(member, name.Put(), nullptr, nullptr, nullptr), "GetDocumentation");
    return ToUtf8(name.Get());
}

ComPtr<ITypeInfo> Referenced(ITypeInfo* info, HREFTYPE reference) {
    ComPtr<ITypeInfo> referenced;
    Require(info->GetRefTypeInfo(reference, referenced.Put()), "GetRefTypeInfo");
    return referenced;
}

ComPtr<ITypeInfo> Implemented(ITypeInfo* info, int index) {
    HREFTYPE reference = 0;
    Require(info->GetRefTypeOfImplType(static_cast<UINT>(index), &reference), "GetRefTypeOfImplType");
    return Referenced(info, reference);
}

/// A copy, whose pointers must not be followed.
TYPEATTR AttributesOf(ITypeInfo* info) {
    TYPEATTR* attributes = nullptr;
    Require(info->GetTypeAttr(&attributes), "GetTypeAttr");
    const TYPEATTR copy = *attributes;
    info->ReleaseTypeAttr(attributes);
    return copy;
}

Parameter ReadParameter(ITypeInfo* info, const ELEMDESC& element) {
    static const std::map<VARTYPE, std::string> kTypeNames = {
        {VT_BSTR, "String"},  {VT_I2, "Integer"}, {VT_I4, "Long"},         {VT_R8, "Double"},
        {VT_BOOL, "Boolean"}, {VT_DATE, "Date"},  {VT_VARIANT, "Variant"},
    };
    Parameter parameter;
    parameter.isByReference = element.tdesc.vt == VT_PTR;
    parameter.isOptional = (element.paramdesc.wParamFlags & PARAMFLAG_FOPT) != 0;
    const TYPEDESC& type = parameter.isByReference ? *element.tdesc.lptdesc : element.tdesc;
    const bool isEnumeration = type.vt == VT_USERDEFINED;
    parameter.type = isEnumeration ? VARTYPE{VT_I4} : type.vt;
    parameter.typeName = isEnumeration ? NameOf(Referenced(info, type.hreftype).Get()) : kTypeNames.at(type.vt);
    return parameter;
}

Member ReadMember(ITypeInfo* info, UINT index) {
    FUNCDESC* function = nullptr;
    Require(info->GetFuncDesc(index, &function), "GetFuncDesc");
    std::array<BSTR, 4> names{};  // The member's own comes first.
    UINT nameCount = 0;
    Require(info->GetNames(function->memid, names.data(), names.size(), &nameCount), "GetNames");

    Member member{ToUtf8(names[0]), function->invkind, static_cast<ULONG_PTR>(function->oVft), {}, {}};
    for (const ELEMDESC& element : std::span(function->lprgelemdescParam, static_cast<UINT>(function->cParams))) {
        Parameter parameter = ReadParameter(info, element);
        if (BSTR name = names.at(member.parameters.size() + 1)) parameter.name = ToUtf8(name);
        if (element.paramdesc.wParamFlags & PARAMFLAG_FRETVAL) {
            member.result = parameter;
        } else {
            member.parameters.push_back(parameter);
        }
    }
    std::ranges::for_each(names, SysFreeString);
    info->ReleaseFuncDesc(function);
    return member;
}

Constant ReadConstant(ITypeInfo* info, UINT index) {
    VARDESC* variable = nullptr;
    Require(info->GetVarDesc(index, &variable), "GetVarDesc");
    Constant constant{NameOf(info, variable->memid), variable->lpvarValue->lVal};
    info->ReleaseVarDesc(variable);
    return constant;
}

Type ReadType(ITypeInfo* info) {
    const TYPEATTR attributes = AttributesOf(info);
    Type type{NameOf(info), attributes.typekind, attributes.guid, attributes.wTypeFlags, {}, {}, {}};
    if (type.kind == TKIND_COCLASS) type.base = NameOf(Implemented(info, 0).Get());
    if (type.kind == TKIND_ALIAS) type.base = NameOf(Referenced(info, attributes.tdescAlias.hreftype).Get());
    if (type.kind == TKIND_DISPATCH) {
        constexpr int kFunctionTable = -1;
        const ComPtr<ITypeInfo> table = Implemented(info, kFunctionTable);
        const TYPEATTR ofTable = AttributesOf(table.Get());
        type.flags = ofTable.wTypeFlags;
        for (UINT i = 0; i < ofTable.cFuncs; ++i) type.members.push_back(ReadMember(table.Get(), i));
    }
    for (UINT i = 0; i < attributes.cVars; ++i) type.constants.push_back(ReadConstant(info, i));
    return type;
}

TypeLibrary ReadLibrary() {
    ComPtr<ITypeLib> source;
    Require(LoadRegTypeLib(kLibrary, 3, 1, LOCALE_NEUTRAL, source.Put()), "Loading the type library");
    Bstr name;
    Bstr helpString;
    Bstr helpFile;
    Require(source->GetDocumentation(-1, name.Put(), helpString.Put(), nullptr, helpFile.Put()), "GetDocumentation");
    TLIBATTR* attributes = nullptr;
    Require(source->GetLibAttr(&attributes), "GetLibAttr");

    TypeLibrary library;
    library.name = ToUtf8(name.Get());
    library.guid = attributes->guid;
    library.version = std::to_string(attributes->wMajorVerNum) + '.' + std::to_string(attributes->wMinorVerNum);
    library.hasHelp = !helpString.View().empty() || !helpFile.View().empty();
    source->ReleaseTLibAttr(attributes);
    for (UINT i = 0; i < source->GetTypeInfoCount(); ++i) {
        ComPtr<ITypeInfo> info;
        Require(source->GetTypeInfo(i, info.Put()), "GetTypeInfo");
        library.types.push_back(ReadType(info.Get()));
    }
    return library;
}

}  // namespace

const TypeLibrary& TypeLibrary::Registered() {
    static const TypeLibrary library = ReadLibrary();
    return library;
}

std::vector<std::string> TypeLibrary::ClassNames() const {
    std::vector<std::string> names;
    for (const Type& type : types) {
        if (type.kind == TKIND_COCLASS) names.push_back(type.name);
    }
    return names;
}

const Type& TypeLibrary::InterfaceOf(const std::string& className) const {
    const auto found = std::ranges::find(types, '_' + className, &Type::name);
    if (found == types.end()) throw std::runtime_error(className + " has no interface");
    return *found;
}

std::string Spelt(REFGUID guid) {
    std::array<wchar_t, 39> text{};
    StringFromGUID2(guid, text.data(), text.size());
    return ToUtf8(text.data());
}

std::wstring DllPath() {
    Bstr path;
    Require(QueryPathOfRegTypeLib(kLibrary, 3, 1, LOCALE_NEUTRAL, path.Put()), "Looking up the DLL");
    return path.Get();
}

}  // namespace quillmar::test
