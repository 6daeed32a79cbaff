#pragma once

#include <windows.h>

#include <new>

namespace quillmar::com {

/// An HRESULT on its way to `AtBoundary`.
struct ComFailure {
    HRESULT result;
};

inline void ThrowIfFailed(HRESULT result) {
    if (FAILED(result)) throw ComFailure{result};
}

/// Runs a call from outside, turning any exception into its HRESULT.
template <class Call>
HRESULT AtBoundary(Call call) noexcept {
    try {
        return call();
    } catch (const ComFailure& failure) {
        return failure.result;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

}  // namespace quillmar::com
