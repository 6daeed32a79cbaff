#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "base/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace quillmar::test {

/// The input as text: each byte is a character, but 0xFF makes one code unit of the two bytes behind it.
inline Text TextFrom(const std::uint8_t* data, std::size_t size) {
    Text text;
    for (std::size_t i = 0; i < size; ++i) {
        const bool isWide = data[i] == 0xFF && i + 2 < size;
        text += static_cast<char16_t>(isWide ? data[i + 1] << 8 | data[i + 2] : data[i]);
        if (isWide) i += 2;
    }
    return text;
}

/// Ends the run unless the claim holds.
inline void Insist(bool holds, const char* claim) {
    if (holds) return;
    std::fprintf(stderr, "It is not true that %s.\n", claim);
    std::abort();
}

}  // namespace quillmar::test
