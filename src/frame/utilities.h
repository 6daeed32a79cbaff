#pragma once

#include <cstdint>

#include "base/text.h"

/// Free-standing utilities. No public operation uses them, and none of them is fit to protect a secret.
namespace quillmar {

/// A random whole number from `lower` to `upper`; fails with an overflow if the range does not fit 32 bits.
double RandomInRange(std::int32_t lower, std::int32_t upper);

/// Two to four random letters from a to z.
Text RandomLowercaseString();

class clsMD5 {
public:
    /// The MD5 digest (RFC 1321) of the message in the ANSI code page, as 32 lower-case hexadecimal digits.
    /// Fails with an overflow for a double-byte character and for a message of more than 32,767 characters.
    static Text CalculateMD5(TextView strMessage);
};

}  // namespace quillmar
