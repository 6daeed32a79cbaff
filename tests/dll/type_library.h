#pragma once

#include <string>
#include <vector>

#include "dll/object.h"

/// What the registered type library says, for the tests that go through every member of every class.
namespace quillmar::test {

struct Parameter {
    std::string name;
    VARTYPE type = VT_VOID;  ///< An enumeration counts as VT_I4.
    std::string typeName;    ///< As Visual Basic spells it.
    bool isByReference = false;
    bool isOptional = false;
};

/// One entry of a function table: an operation, a Let or a Get.
struct Member {
    std::string name;
    INVOKEKIND kind = INVOKE_FUNC;
    ULONG_PTR tableOffset = 0;
    std::vector<Parameter> parameters;  ///< The last of a Let is its value.
    Parameter result;

    /// What a property holds, or an operation returns.
    const Parameter& Held() const { return kind == INVOKE_PROPERTYPUT ? parameters.back() : result; }

    /// The number of an operation's parameters, or of a property's indexes.
    std::size_t ArgumentCount() const { return parameters.size() - (kind == INVOKE_PROPERTYPUT ? 1 : 0); }
};

struct Constant {
    std::string name;
    LONG value = 0;
};

/// A class, an interface, an enumeration or an alias.
struct Type {
    std::string name;
    TYPEKIND kind = TKIND_MAX;
    GUID guid{};
    WORD flags = 0;
    std::string base;                 ///< The default interface of a class, or what an alias stands for.
    std::vector<Member> members;      ///< Of an interface, after those of IDispatch.
    std::vector<Constant> constants;  ///< Of an enumeration.
};

struct TypeLibrary {
    std::string name;
    GUID guid{};
    std::string version;
    bool hasHelp = false;
    std::vector<Type> types;

    static const TypeLibrary& Registered();

    std::vector<std::string> ClassNames() const;
    const Type& InterfaceOf(const std::string& className) const;
};

/// The identifier in braces, as the registry has it.
std::string Spelt(REFGUID guid);

/// Where the DLL of that type library lies.
std::wstring DllPath();

}  // namespace quillmar::test
