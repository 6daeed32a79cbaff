#pragma once

#include <windows.h>

#include <array>
#include <bit>
#include <functional>
#include <span>

#include <gtest/gtest.h>

namespace quillmar::test {

/// What the process holds.
struct Usage {
    long heapBytes = 0;
    long handles = 0;
};

inline Usage CurrentUsage() {
    Usage usage;
    std::array<HANDLE, 64> heaps{};
    const DWORD heapCount = GetProcessHeaps(heaps.size(), heaps.data());
    for (HANDLE heap : std::span(heaps).first(heapCount)) {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) usage.heapBytes += static_cast<long>(entry.cbData);
        }
        HeapUnlock(heap);
    }
    // Wine's GetProcessHandleCount always says 0. Handles are multiples of four, and low ones are given out first.
    for (std::uintptr_t value = 4; value < 8192; value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(std::bit_cast<HANDLE>(value), &flags)) ++usage.handles;
    }
    return usage;
}

/// By how much the rounds raise the usage, once caches have had some rounds to fill.
inline Usage GrowthOver(int rounds, const std::function<void()>& round) {
    const auto repeat = [&round](int count) {
        for (int i = 0; i < count && !testing::Test::HasFailure(); ++i) round();
        return CurrentUsage();
    };
    const Usage before = repeat(100);
    const Usage after = repeat(rounds);
    return {after.heapBytes - before.heapBytes, after.handles - before.handles};
}

// Well below the smallest leak that could recur in each round.
inline constexpr long kSpareBytes = 16'000;
inline constexpr long kSpareHandles = 16;

inline void ExpectFlat(const Usage& growth, const Usage& beyondOurReach = {}) {
    EXPECT_LT(growth.heapBytes - beyondOurReach.heapBytes, kSpareBytes);
    EXPECT_LT(growth.handles - beyondOurReach.handles, kSpareHandles);
}

}  // namespace quillmar::test
