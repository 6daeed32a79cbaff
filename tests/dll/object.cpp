/*
 * Lets tests drive COM objects by name through `IDispatch`, with texts in UTF-8. A class name
 * becomes a ProgID, then a CLSID, then an in-process object; each call looks up the member's
 * DISPID and invokes it with arguments held as `VARIANT`s. `TryInvoke` hands failures back as
 * `HRESULT`s, while `Invoke` and the constructor turn them into exceptions through `Require`.
 */
#include "dll/object.h"

#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace quillmar::test {

std::wstring ToWide(std::string_view utf8) {
    const int size = static_cast<int>(utf8.size());
    // UTF-16 needs no more units than UTF-8 has bytes, so this room suffices: "€" shrinks from 3
    // bytes to 1 unit. The returned count then cuts off the rest.
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), size)));
    return wide;
}

std::string ToUtf8(std::wstring_view wide) {
    const auto convert = [wide](char* utf8, int size) {
        return WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8, size, nullptr,
                                   nullptr);
    };
    // Without a buffer the call just measures; the second one fills the string.
    const int size = convert(nullptr, 0);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    convert(utf8.data(), size);
    return utf8;
}

void Require(HRESULT result, std::string_view what) {
    if (SUCCEEDED(result)) return;
    std::ostringstream message;
    message << what << " failed with 0x" << std::hex << result;
    throw std::runtime_error(message.str());
}

Value::Value(std::string_view text) {
    const std::wstring wide = ToWide(text);
    // The explicit length keeps null characters inside the text.
    bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    if (!bstrVal) throw std::bad_alloc();
    vt = VT_BSTR;
}

Value::Value(int number) {
    vt = VT_I4;
    lVal = number;
}

Value::Value(double number) {
    vt = VT_R8;
    dblVal = number;
}

Value::Value(bool flag) {
    vt = VT_BOOL;
    boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
}

std::string Value::AsText() const {
    if (vt == VT_BSTR) return ToUtf8({bstrVal, SysStringLen(bstrVal)});
    Value text;
    Require(VariantChangeTypeEx(&text, const_cast<Value*>(this), LOCALE_INVARIANT,
                                VARIANT_ALPHABOOL | VARIANT_NOUSEROVERRIDE, VT_BSTR),
            "Converting to text");
    return ToUtf8({text.bstrVal, SysStringLen(text.bstrVal)});
}

Object::Object(std::string_view className) {
    const std::string progId = "Quillmar." + std::string(className);
    CLSID clsid{};
    Require(CLSIDFromProgID(ToWide(progId).c_str(), &clsid), "Looking up " + progId);
    Require(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, dispatch_.PutVoid()),
            "Creating " + progId);
}

Value Object::Invoke(std::string_view name, WORD flags, std::initializer_list<VARIANT> arguments) const {
    Value result;
    Require(TryInvoke(name, flags, arguments, &result), name);
    return result;
}

HRESULT Object::TryInvoke(std::string_view name, WORD flags, std::initializer_list<VARIANT> arguments,
                          VARIANT* result) const {
    std::wstring wideName = ToWide(name);
    LPOLESTR names = wideName.data();
    DISPID id = DISPID_UNKNOWN;
    const HRESULT found = dispatch_->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(found)) return found;

    // `IDispatch` wants the arguments last first, so index and value become value and index. The
    // copies are shallow and are not cleared here: strings stay with the caller's values.
    std::vector<VARIANT> lastFirst(std::rbegin(arguments), std::rend(arguments));
    DISPID valueOfLet = DISPID_PROPERTYPUT;
    // A property put has to pass its new value as the named argument `DISPID_PROPERTYPUT`. After
    // the reversal that value is element 0, where named arguments belong.
    const UINT namedCount = flags == DISPATCH_PROPERTYPUT && !lastFirst.empty() ? 1 : 0;
    DISPPARAMS parameters{lastFirst.data(), &valueOfLet, static_cast<UINT>(lastFirst.size()), namedCount};
    return dispatch_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, result, nullptr, nullptr);
}

}  // namespace quillmar::test
