#pragma once

#include "com/boundary.h"
#include "com/dispatcher.h"
#include "com/module.h"
#include "com/unknown.h"

namespace quillmar::com {

/// An object with one dual interface. It locks the module while it lives.
template <class Interface>
class ComObject : public Unknown<Interface> {
public:
    ComObject() { LockModule(); }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) noexcept override {
        if (!count) return E_POINTER;
        *count = 1;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID /*locale*/, ITypeInfo** info) noexcept override {
        if (!info) return E_POINTER;
        *info = nullptr;
        if (index != 0) return DISP_E_BADINDEX;
        return AtBoundary([&] {
            *info = &Members().TypeInfo();
            (*info)->AddRef();
            return S_OK;
        });
    }

    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID /*reserved*/, LPOLESTR* names, UINT count, LCID /*locale*/,
                                            DISPID* ids) noexcept override {
        return AtBoundary([&] { return Members().GetIDsOfNames(names, count, ids); });
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID /*reserved*/, LCID /*locale*/, WORD flags, DISPPARAMS* arguments,
                                     VARIANT* result, EXCEPINFO* /*raised*/, UINT* badArgument) noexcept override {
        if (!arguments) return E_INVALIDARG;
        const auto self = KeepAlive();
        return AtBoundary([&] { return Members().Invoke(this, id, flags, *arguments, result, badArgument); });
    }

protected:
    ~ComObject() override { UnlockModule(); }

    bool Implements(REFIID iid) const override { return iid == IID_IDispatch || Unknown<Interface>::Implements(iid); }

    /// A reference for a running call to hold. The host may release its own while the call waits.
    platform::ComPtr<IUnknown> KeepAlive() noexcept {
        this->AddRef();
        platform::ComPtr<IUnknown> self;
        *self.Put() = this;
        return self;
    }

private:
    static const Dispatcher& Members() {
        // Never destroyed: another DLL may still call an object while the process ends.
        static const Dispatcher& dispatcher = *new Dispatcher(__uuidof(Interface));
        return dispatcher;
    }
};

}  // namespace quillmar::com
