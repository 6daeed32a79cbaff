#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillmar {

/// Text is UTF-16, as in COM. Names that the program spells itself, such as those of elements, are ASCII `char`s.
using Text = std::u16string;
using TextView = std::u16string_view;

/// A text that never changes and costs nothing to copy, so that several properties can hold one large answer.
class SharedText {
public:
    SharedText() = default;
    SharedText(Text text);

    /// A text that lies in memory which `owner` keeps alive; a literal needs no owner.
    SharedText(TextView text, std::shared_ptr<const void> owner) : text_(text), owner_(std::move(owner)) {}

    operator TextView() const { return text_; }
    TextView View() const { return text_; }

    /// `part`, which lies within this text, sharing its memory.
    SharedText Share(TextView part) const { return {part, owner_}; }

    /// Whether `other` is the same text; fast enough for texts of many megabytes.
    bool Holds(TextView other) const;

private:
    TextView text_;
    std::shared_ptr<const void> owner_;
};

/// Appends a text, an ASCII name, or a whole number in decimal.
inline void Append(Text& text, TextView more) { text += more; }
void Append(Text& text, std::string_view ascii);
void Append(Text& text, std::int64_t number);

/// The texts, ASCII names and whole numbers given, one after the other.
template <class... Pieces>
Text Concat(const Pieces&... pieces) {
    Text text;
    (Append(text, pieces), ...);
    return text;
}

/// Whether the text is exactly the ASCII name.
inline bool Equals(TextView text, std::string_view ascii) {
    if (text.size() != ascii.size()) return false;
    for (std::size_t i = 0; i < ascii.size(); ++i) {
        if (text[i] != static_cast<char16_t>(ascii[i])) return false;
    }
    return true;
}

/// The text with a to z in capitals.
Text UpperAscii(TextView text);

/// The pieces between the separators; always one more than there are separators.
std::vector<TextView> Split(TextView text, char16_t separator);

/// The text with every `from`, found from left to right, replaced by `to`.
Text ReplaceAll(TextView text, TextView from, TextView to);

/// At most the first `length` code units, without cutting a character in two.
TextView Beginning(TextView text, std::size_t length);

constexpr bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

/// The character that a surrogate pair stands for.
constexpr char32_t JoinSurrogates(char32_t high, char32_t low) {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

}  // namespace quillmar
