#pragma once

#include "base/text.h"

/// XML's classes of characters.
namespace quillmar::qbxml {

/// Whether XML can carry the character at all, be it as a numeric reference.
constexpr bool IsXmlCharacter(char32_t c) {
    return (c >= 0x20 && c <= 0xD7FF) || c == '\t' || c == '\n' || c == '\r' || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

constexpr bool IsSpace(char32_t c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

constexpr TextView TrimEnd(TextView text) {
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

constexpr TextView Trim(TextView text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    return TrimEnd(text);
}

}  // namespace quillmar::qbxml
