/*
 * Converts between text and numbers or dates by the user's locale, using the Automation conversion
 * functions, and wraps two Windows character functions. Two templates, `FromText` and `ToText`,
 * adapt the differing Automation calls; most failures then pass through `CheckConversion`, but
 * `ParseDate` sorts out its own.
 */
#include "platform/platform.h"

#include <array>

#include "platform/windows/failures.h"
#include "platform/windows/owners.h"

namespace quillmar::platform {
namespace {

template <class Value, class Conversion>
HRESULT FromText(Conversion convert, TextView text, Value& value) {
    // A view need not end in a zero, which the conversion functions rely on, so they get a
    // terminated copy.
    Text terminated(text);
    return convert(reinterpret_cast<OLECHAR*>(terminated.data()), LOCALE_USER_DEFAULT, 0, &value);
}

template <class Conversion>
Text ToText(Conversion convert, double value) {
    Bstr text;
    CheckConversion(convert(value, LOCALE_USER_DEFAULT, 0, text.Put()));
    return Text(text.View());
}

}  // namespace

double ParseNumber(TextView text) {
    double number = 0;
    CheckConversion(FromText(VarR8FromStr, text, number));
    return number;
}

std::int32_t ParseWholeNumber(TextView text) {
    LONG number = 0;
    CheckConversion(FromText(VarI4FromStr, text, number));
    return number;
}

Text FormatNumber(double number) { return ToText(VarBstrFromR8, number); }

std::optional<Date> ParseDate(TextView text) {
    if (text.empty()) return {};
    Date date;
    const HRESULT result = FromText(VarDateFromStr, text, date.days);
    // Running out of memory says nothing about the text, so it is thrown rather than reported as
    // "no date".
    if (result == E_OUTOFMEMORY) throw std::bad_alloc();
    if (FAILED(result)) return {};
    return date;
}

Text FormatDate(Date date) { return ToText(VarBstrFromDate, date.days); }

Text FoldCase(TextView text) {
    Text folded(text);
    // Works in place, character by character, so the length stays the same.
    CharUpperBuffW(reinterpret_cast<wchar_t*>(folded.data()), static_cast<DWORD>(folded.size()));
    return folded;
}

unsigned AnsiCode(char16_t character) {
    const wchar_t wide = character;
    std::array<char, 4> bytes{};
    const int count = WideCharToMultiByte(CP_ACP, 0, &wide, 1, bytes.data(), bytes.size(), nullptr, nullptr);
    unsigned code = 0;
    for (const char byte : std::string_view(bytes.data(), static_cast<std::size_t>(count))) {
        // The first byte ends up on top: bytes 0x82 and 0xA0 give 0x82A0, which is 33440.
        code = (code << 8) | static_cast<unsigned char>(byte);
    }
    return code;
}

}  // namespace quillmar::platform
