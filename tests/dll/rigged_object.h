#pragma once

#include "dll/object.h"
#include "dll/rigged_dll.h"

namespace quillmar::test {

/// An export of QuillmarRigged.dll, which lies in the working directory and stays loaded.
template <class Function>
Function* RiggedExport(const char* name) {
    static const HMODULE dll = LoadLibraryW(L".\\QuillmarRigged.dll");
    const FARPROC address = dll ? GetProcAddress(dll, name) : nullptr;
    Require(address ? S_OK : HRESULT_FROM_WIN32(GetLastError()), "Loading QuillmarRigged.dll");
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(address));
}

/// Creates an object of that DLL, as COM would.
inline HRESULT CreateRigged(REFCLSID clsid, platform::ComPtr<IDispatch>& object) {
    static auto* const getClassObject = RiggedExport<decltype(DllGetClassObject)>("DllGetClassObject");
    platform::ComPtr<IClassFactory> factory;
    const HRESULT result = getClassObject(clsid, IID_IClassFactory, factory.PutVoid());
    return FAILED(result) ? result : factory->CreateInstance(nullptr, IID_IDispatch, object.PutVoid());
}

inline Object RiggedObject(REFCLSID clsid) {
    platform::ComPtr<IDispatch> object;
    Require(CreateRigged(clsid, object), "Creating an object of QuillmarRigged.dll");
    return Object(std::move(object));
}

}  // namespace quillmar::test
