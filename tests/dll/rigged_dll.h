#pragma once

// QuillmarRigged.dll is the library with two things changed: it takes the gateway's host from the environment, and
// its allocations fail on demand. It is never registered.
namespace quillmar::test {

inline constexpr const wchar_t* kGatewayHostVariable = L"QUILLMAR_GATEWAY_HOST";
inline constexpr const char16_t* kRiggedApplicationLogin = u"books&co.example";

/// Rules the DLL's `operator new`. The export `RiggedAllocator` gives the one instance. It serves one thread only.
struct Allocator {
    long made = 0;       ///< How many allocations were asked for. Each has this count, as it was before, for a number.
    long failFrom = 0;   ///< The first number that fails.
    long failUntil = 0;  ///< The first number after it that succeeds again.
    long live = 0;       ///< How many are not yet freed.
};

}  // namespace quillmar::test
