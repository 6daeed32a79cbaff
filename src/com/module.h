#pragma once

#include <string>

#include "platform/windows/owners.h"

/// The DLL itself.
namespace quillmar::com {

/// The DLL's full path; empty if Windows does not tell it.
std::wstring ModulePath();

/// Loads the type library that this very DLL carries, whatever the registry says.
HRESULT LoadOwnTypeLibrary(ITypeLib** library);

/// Counts the objects and the factory locks that keep the DLL loaded.
void LockModule();
void UnlockModule();
bool IsModuleLocked();

}  // namespace quillmar::com
