#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "base/text.h"

namespace quillmar {

/// The source of the library's own checks and of QuickBooks' refusals. Callers of LoadByName find it in LastError.
inline constexpr TextView kOwnSource = u"Tervana";

/// The source of failed conversions, bad indexes, and texts that cannot be written or read as qbXML.
inline constexpr TextView kRunTimeSource = u"Quillmar";

/// The number of the library's own checks.
inline constexpr std::int32_t kOwnNumber = 500;

/// The failure that ends an operation or an accessor. It never leaves the library.
struct FrameError : std::exception {
    explicit FrameError(TextView what, TextView from = kOwnSource, std::int32_t code = kOwnNumber)
        : number(code), source(from), description(what) {}

    std::int32_t number;
    Text source;
    Text description;
};

inline FrameError Overflow() { return FrameError(u"Overflow", kRunTimeSource, 6); }
inline FrameError SubscriptOutOfRange() { return FrameError(u"Subscript out of range", kRunTimeSource, 9); }
inline FrameError TypeMismatch() { return FrameError(u"Type mismatch", kRunTimeSource, 13); }

/// Fails with the description unless the condition holds.
inline void Require(bool condition, TextView description) {
    if (!condition) throw FrameError(description);
}

/// The number in 16 bits, or an overflow.
template <class Number>
std::int16_t Narrow(Number number) {
    if (!std::in_range<std::int16_t>(number)) throw Overflow();
    return static_cast<std::int16_t>(number);
}

}  // namespace quillmar
