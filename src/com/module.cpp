#include "com/module.h"

#include <atomic>

namespace quillmar::com {
namespace {

std::atomic<long> locks = 0;

}  // namespace

std::wstring ModulePath() {
    constexpr DWORD kLongestPath = 32768;
    constexpr DWORD kByAddress = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(kByAddress, reinterpret_cast<const wchar_t*>(&locks), &module)) return {};
    std::wstring path(kLongestPath, L'\0');
    path.resize(GetModuleFileNameW(module, path.data(), kLongestPath));
    return path;
}

HRESULT LoadOwnTypeLibrary(ITypeLib** library) { return LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, library); }

void LockModule() { ++locks; }
void UnlockModule() { --locks; }
bool IsModuleLocked() { return locks > 0; }

}  // namespace quillmar::com
