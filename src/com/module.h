#pragma once

#include <string>

#include "platform/windows/owners.h"

/// The DLL itself.
namespace quillmar::com {

/// The DLL's full path; empty if Windows does not tell it.
std::wstring ModulePath();

/// Loads the type library that this very DLL carries, whatever the registry says.
HRESULT LoadOwnTypeLibrary(ITypeLib** library);

/// Keeps the DLL in the process until that ends. The static run time takes a TLS index, handles and memory at each
/// load and never gives them back, so a host that loaded the DLL for every job would run out of indexes and abort.
void PinModule();

/// Counts the objects and the factory locks for `DllCanUnloadNow`.
void LockModule();
void UnlockModule();
bool IsModuleLocked();

}  // namespace quillmar::com
