#pragma once

#include <windows.h>

#include <oleauto.h>

#include <memory>
#include <new>
#include <utility>

#include "base/text.h"

/// Owning types for what COM allocates.
namespace quillmar::platform {

/// Windows' spelling of a zero-terminated UTF-16 text.
inline const wchar_t* Wide(const Text& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

/// The characters of a BSTR; a null one is the empty text.
inline TextView ViewOf(BSTR text) { return {reinterpret_cast<const char16_t*>(text), SysStringLen(text)}; }

/// An interface pointer that holds one reference.
template <class Interface>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(ComPtr&& other) noexcept : pointer_(other.Detach()) {}
    ComPtr& operator=(ComPtr&&) = delete;
    ~ComPtr() {
        if (pointer_) pointer_->Release();
    }

    explicit operator bool() const { return pointer_ != nullptr; }
    Interface* operator->() const { return pointer_; }
    Interface* Get() const { return pointer_; }

    /// Where a call stores the reference that it hands out; only for a pointer that holds none yet.
    Interface** Put() { return &pointer_; }
    void** PutVoid() { return reinterpret_cast<void**>(&pointer_); }

    /// Passes the reference on to the caller.
    Interface* Detach() { return std::exchange(pointer_, nullptr); }

private:
    Interface* pointer_ = nullptr;
};

class Bstr {
public:
    Bstr() = default;
    explicit Bstr(TextView text)
        : text_(SysAllocStringLen(reinterpret_cast<const wchar_t*>(text.data()), static_cast<UINT>(text.size()))) {
        if (!text_) throw std::bad_alloc();
    }
    Bstr(Bstr&& other) noexcept : text_(other.Detach()) {}
    Bstr& operator=(Bstr&&) = delete;
    ~Bstr() { SysFreeString(text_); }

    /// Takes over a BSTR that a call handed out.
    static Bstr Adopt(BSTR text) {
        Bstr owner;
        owner.text_ = text;
        return owner;
    }

    BSTR Get() const { return text_; }
    TextView View() const { return ViewOf(text_); }

    /// Where a call stores the BSTR that it hands out; only for an owner that holds none yet.
    BSTR* Put() { return &text_; }

    /// Passes the BSTR on to the caller.
    BSTR Detach() { return std::exchange(text_, nullptr); }

    /// The text as a shared one, without copying it.
    SharedText Share() && {
        const auto owner = std::make_shared<const Bstr>(std::move(*this));
        return {owner->View(), owner};
    }

private:
    BSTR text_ = nullptr;
};

class Variant : public VARIANT {
public:
    Variant() : VARIANT() {}
    Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
    Variant& operator=(Variant&&) = delete;
    ~Variant() {
        if (vt != VT_EMPTY) VariantClear(this);
    }

    /// Passes the value on to the caller.
    VARIANT Detach() { return std::exchange(static_cast<VARIANT&>(*this), VARIANT()); }
};

/// A variant that holds a copy of the text.
inline Variant StringToVariant(TextView text) {
    Variant variant;
    variant.bstrVal = Bstr(text).Detach();
    variant.vt = VT_BSTR;
    return variant;
}

/// A variant that holds a 32-bit whole number.
inline Variant LongToVariant(LONG number) {
    Variant variant;
    variant.lVal = number;
    variant.vt = VT_I4;
    return variant;
}

}  // namespace quillmar::platform
