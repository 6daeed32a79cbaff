/*
 * Turns HRESULT codes into exceptions for failed conversions and into readable text for error
 * messages.
 */
#include "platform/windows/failures.h"

#include <array>
#include <charconv>
#include <new>

namespace quillmar::platform {

void CheckConversion(HRESULT result) {
    // The two specific codes are failures too, so they must be tested before the general `FAILED`.
    if (result == E_OUTOFMEMORY) throw std::bad_alloc();
    if (result == DISP_E_OVERFLOW) throw Overflow();
    if (FAILED(result)) throw TypeMismatch();
}

Text Describe(HRESULT result) {
    const auto code = static_cast<DWORD>(result);
    Text words(512, u'\0');
    constexpr DWORD kOneLine = FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK;
    // `FormatMessageW` returns 0 when it has no words, which leaves the text empty and just the
    // number to show.
    words.resize(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | kOneLine, nullptr, code, 0,
                                reinterpret_cast<wchar_t*>(words.data()), static_cast<DWORD>(words.size()), nullptr));
    if (!words.empty() && !words.ends_with(u' ')) words += u' ';

    // Eight hexadecimal digits hold any 32-bit code, such as 80004005.
    std::array<char, 8> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), code, 16).ptr;
    return Concat(words, "(error 0x", UpperAscii(Concat(std::string_view(digits.data(), end))), ")");
}

}  // namespace quillmar::platform
