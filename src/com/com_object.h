#pragma once

#include <atomic>

#include "com/boundary.h"
#include "com/dispatcher.h"
#include "com/module.h"

namespace quillmar::com {

/// IUnknown and IDispatch of an object with one dual interface. It starts with one reference.
template <class Interface>
class ComObject : public Interface {
public:
    ComObject() { LockModule(); }
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) noexcept override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (iid != IID_IUnknown && iid != IID_IDispatch && !Implements(iid)) return E_NOINTERFACE;
        AddRef();
        *object = static_cast<Interface*>(this);
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() noexcept override { return ++references_; }

    ULONG STDMETHODCALLTYPE Release() noexcept override {
        const ULONG remaining = --references_;
        if (remaining == 0) delete this;
        return remaining;
    }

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
            *info = Members().TypeInfo().Detach();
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
        return AtBoundary([&] { return Members().Invoke(this, id, flags, *arguments, result, badArgument); });
    }

protected:
    virtual ~ComObject() { UnlockModule(); }

    virtual bool Implements(REFIID iid) const { return iid == __uuidof(Interface); }

private:
    static const Dispatcher& Members() {
        static const Dispatcher dispatcher(__uuidof(Interface));
        return dispatcher;
    }

    std::atomic<ULONG> references_ = 1;
};

}  // namespace quillmar::com
