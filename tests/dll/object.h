#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/windows/owners.h"

namespace quillmar::test {

/// The tests spell their texts in UTF-8.
std::wstring ToWide(std::string_view utf8);
std::string ToUtf8(std::wstring_view wide);

/// Throws if the result is a failure, which ends the test and names what failed.
void Require(HRESULT result, std::string_view what);

/// An argument or a result.
class Value : public platform::Variant {
public:
    Value() = default;
    Value(std::string_view text);
    Value(const std::string& text) : Value(std::string_view(text)) {}
    Value(const char* text) : Value(std::string_view(text)) {}
    Value(int number);
    Value(double number);
    Value(bool flag);

    /// The value as a text that no locale affects, such as "1.5" or "True".
    std::string AsText() const;
};

/// An object of the registered DLL, called by name as a script would call it.
class Object {
public:
    /// Takes the name without "Quillmar.".
    explicit Object(std::string_view className);
    explicit Object(platform::ComPtr<IDispatch> created) : dispatch_(std::move(created)) {}

    /// The value of a property, or the result of an operation, as `Value::AsText` gives it.
    std::string Get(std::string_view name) const { return Invoke(name, kGetOrCall, {}).AsText(); }
    std::string Get(std::string_view name, const Value& index) const {
        return Invoke(name, kGetOrCall, {index}).AsText();
    }

    void Let(std::string_view name, const Value& value) const { Invoke(name, DISPATCH_PROPERTYPUT, {value}); }
    void Let(std::string_view name, const Value& index, const Value& value) const {
        Invoke(name, DISPATCH_PROPERTYPUT, {index, value});
    }

    /// Runs an operation, and tells whether it returned True.
    bool Call(std::string_view name) const { return Get(name) == "True"; }
    bool Call(std::string_view name, const Value& argument) const { return Get(name, argument) == "True"; }

    /// Any call, with the arguments in the order in which a script writes them. A refused call throws.
    Value Invoke(std::string_view name, WORD flags, std::initializer_list<VARIANT> arguments) const;

    /// The same for a call that may be refused.
    HRESULT TryInvoke(std::string_view name, WORD flags, std::initializer_list<VARIANT> arguments,
                      VARIANT* result = nullptr) const;

    IDispatch* operator->() const { return dispatch_.Get(); }

    static constexpr WORD kGetOrCall = DISPATCH_PROPERTYGET | DISPATCH_METHOD;

private:
    platform::ComPtr<IDispatch> dispatch_;
};

}  // namespace quillmar::test
