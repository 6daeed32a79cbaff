/*
 * Finds the DLL through the address of its own lock counter, which lies inside it whatever its
 * file is called. The path, the type library and the pin all build on that, while the counter's
 * value decides whether the DLL may unload.
 */
#include "com/module.h"

#include <atomic>

namespace quillmar::com {
namespace {

std::atomic<long> locks = 0;

/// This DLL, or null if Windows does not tell it.
HMODULE OwnModule(DWORD flags) {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | flags, reinterpret_cast<const wchar_t*>(&locks),
                       &module);
    return module;
}

}  // namespace

std::wstring ModulePath() {
    constexpr DWORD kLongestPath = 32768;
    HMODULE module = OwnModule(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT);
    if (!module) return {};
    std::wstring path(kLongestPath, L'\0');
    // The call returns the length without the terminator, or 0 on failure, which leaves the path
    // empty.
    path.resize(GetModuleFileNameW(module, path.data(), kLongestPath));
    return path;
}

HRESULT LoadOwnTypeLibrary(ITypeLib** library) { return LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, library); }

void PinModule() { OwnModule(GET_MODULE_HANDLE_EX_FLAG_PIN); }

void LockModule() { ++locks; }
void UnlockModule() { --locks; }
bool IsModuleLocked() { return locks > 0; }

}  // namespace quillmar::com
