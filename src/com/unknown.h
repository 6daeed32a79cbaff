#pragma once

#include <unknwn.h>

#include <atomic>

namespace quillmar::com {

/// IUnknown of an object with one interface. It starts with one reference.
template <class Interface>
class Unknown : public Interface {
public:
    Unknown() = default;
    Unknown(const Unknown&) = delete;
    Unknown& operator=(const Unknown&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) noexcept override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (iid != IID_IUnknown && !Implements(iid)) return E_NOINTERFACE;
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

protected:
    virtual ~Unknown() = default;

    /// Whether the interface also goes by this identifier.
    virtual bool Implements(REFIID iid) const { return iid == __uuidof(Interface); }

private:
    std::atomic<ULONG> references_ = 1;
};

}  // namespace quillmar::com
