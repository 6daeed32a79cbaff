/*
 * Draws random numbers and letters and computes MD5 digests. `RandomLowercaseString` takes both
 * its length and its letters from `RandomInRange`, which scales a fraction from a generator kept
 * per thread. For a digest, the message is padded to whole blocks, the blocks are folded in order
 * into four 32-bit words, and those are written as hexadecimal.
 */
#include "frame/utilities.h"

#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <random>
#include <span>
#include <vector>

#include "base/error.h"
#include "platform/platform.h"

namespace quillmar {
namespace {

/// The next number from 0 up to 1 of this thread's generator, which the time of day seeds anew every 1,000 numbers.
double NextRandom() {
    thread_local std::mt19937 generator;
    thread_local int untilReseeding = 0;
    // The first call goes from 0 to -1 and seeds; 999 more calls count down to 0, and the next one
    // seeds again.
    if (--untilReseeding < 0) {
        const auto timeOfDay = std::chrono::system_clock::now().time_since_epoch() % std::chrono::days(1);
        generator.seed(static_cast<std::uint32_t>(timeOfDay.count()));
        untilReseeding = 999;
    }
    // The generator gives 32 bits, so the largest result is 1 - 2^-32 and never 1.
    return std::ldexp(static_cast<double>(generator()), -32);
}

using Digest = std::array<std::uint32_t, 4>;
constexpr std::size_t kBlockSize = 64;

/// The message's bytes, padded to whole blocks that end in its length.
std::vector<std::uint8_t> PaddedBytes(TextView message) {
    const auto bits = static_cast<std::uint64_t>(Narrow(message.size())) * 8;
    std::vector<std::uint8_t> bytes;
    for (const char16_t character : message) {
        const unsigned code = platform::AnsiCode(character);
        if (code > 0xFF) throw Overflow();
        bytes.push_back(static_cast<std::uint8_t>(code));
    }
    // 3 characters give 3 + 1 + 52 zeros + 8 = 64 bytes, but 56 leave no room for the length and
    // take 128.
    bytes.push_back(0x80);
    while (bytes.size() % kBlockSize != kBlockSize - sizeof bits) bytes.push_back(0);
    for (int shift = 0; shift < 64; shift += 8) bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
    return bytes;
}

void DigestBlock(Digest& digest, std::span<const std::uint8_t> block) {
    constexpr std::array<int, 16> kRotations = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};
    std::array<std::uint32_t, 16> words{};
    for (std::size_t i = 0; i < kBlockSize; ++i) words[i / 4] |= std::uint32_t{block[i]} << (i % 4 * 8);

    auto [a, b, c, d] = digest;
    for (std::uint32_t step = 0; step < 64; ++step) {
        const std::uint32_t round = step / 16;
        const Digest mixes = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        const Digest wordIndexes = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        // MD5's constant for the step: step 0 gives sin(1) * 2^32, cut to 0xD76AA478.
        const auto sine = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(step + 1.0)), 32));
        const std::uint32_t sum = a + mixes[round] + sine + words[wordIndexes[round] % 16];
        // The innermost exchange runs first: `c` takes `b`, `d` the old `c` and `a` the old `d`.
        // `b` keeps its value for the addition that follows.
        a = std::exchange(d, std::exchange(c, b));
        b += std::rotl(sum, kRotations[round * 4 + step % 4]);
    }
    digest = {digest[0] + a, digest[1] + b, digest[2] + c, digest[3] + d};
}

}  // namespace

double RandomInRange(std::int32_t lower, std::int32_t upper) {
    const double random = NextRandom();
    const std::int64_t end = std::int64_t{upper} + 1;
    // An upper bound of 2,147,483,647 already fails, because one past it does not fit.
    if (!std::in_range<std::int32_t>(end) || !std::in_range<std::int32_t>(end - lower)) throw Overflow();
    // From 2 to 4 the width is 3, so a fraction of 0.99 gives floor(2.97) + 2 = 4.
    return std::floor(random * static_cast<double>(end - lower)) + lower;
}

Text RandomLowercaseString() {
    Text letters(static_cast<std::size_t>(RandomInRange(2, 4)), u' ');
    for (char16_t& letter : letters) letter = static_cast<char16_t>(RandomInRange('a', 'z'));
    return letters;
}

Text clsMD5::CalculateMD5(TextView strMessage) {
    const std::vector<std::uint8_t> bytes = PaddedBytes(strMessage);
    Digest digest = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    for (std::size_t at = 0; at < bytes.size(); at += kBlockSize) {
        DigestBlock(digest, std::span(bytes).subspan(at, kBlockSize));
    }

    constexpr TextView kDigits = u"0123456789abcdef";
    Text hexadecimal;
    for (const std::uint32_t word : digest) {
        // Low byte first, but high digit first within it: 0x67452301 is written as "01234567".
        for (int shift = 0; shift < 32; shift += 8) {
            hexadecimal += {kDigits[(word >> (shift + 4)) & 0xF], kDigits[(word >> shift) & 0xF]};
        }
    }
    return hexadecimal;
}

}  // namespace quillmar
