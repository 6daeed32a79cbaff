#include <exception>

#include "com/boundary.h"
#include "com/classes.h"
#include "com/module.h"
#include "com/registration.h"
#include "com/unknown.h"

namespace quillmar::com {
namespace {

/// Makes the objects of one class.
class ClassFactory final : public Unknown<IClassFactory> {
public:
    explicit ClassFactory(const ComClass& made) : made_(made) {}

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) noexcept override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        // A thread's first exception allocates the run time's bookkeeping, and aborts the process if it cannot.
        // So have that done now, rather than when memory has run out.
        [[maybe_unused]] const volatile int inFlight = std::uncaught_exceptions();
        return AtBoundary([&] { return HandOut(made_.create(made_.name), iid, object); });
    }

    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) noexcept override {
        lock ? LockModule() : UnlockModule();
        return S_OK;
    }

    /// Trades the first reference of a new object for one to the interface that was asked for.
    static HRESULT HandOut(IUnknown* created, REFIID iid, void** object) {
        const HRESULT result = created->QueryInterface(iid, object);
        created->Release();
        return result;
    }

private:
    const ComClass& made_;
};

}  // namespace
}  // namespace quillmar::com

using namespace quillmar::com;

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    PinModule();
    return AtBoundary([&] {
        HRESULT result = CLASS_E_CLASSNOTAVAILABLE;
        ForEachClass([&](const ComClass& one) {
            if (*one.clsid == clsid) result = ClassFactory::HandOut(new ClassFactory(one), iid, object);
        });
        return result;
    });
}

STDAPI DllCanUnloadNow() { return IsModuleLocked() ? S_FALSE : S_OK; }

STDAPI DllRegisterServer() {
    return AtBoundary([] {
        Register();
        return S_OK;
    });
}

STDAPI DllUnregisterServer() {
    return AtBoundary([] {
        Unregister();
        return S_OK;
    });
}
