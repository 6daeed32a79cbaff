/*
 * Implements the shared, immutable text and the helpers that search, split and build UTF-16
 * strings. Split and Beginning return views into their argument, so its memory must outlive them;
 * the other helpers that return text make a copy.
 */
#include "base/text.h"

#include <algorithm>
#include <cstring>

namespace quillmar {

SharedText::SharedText(Text text) {
    auto owner = std::make_shared<const Text>(std::move(text));
    // The view points into the string on the heap, so moving the pointer afterwards leaves it
    // valid.
    text_ = *owner;
    owner_ = std::move(owner);
}

bool SharedText::Holds(TextView other) const {
    return text_.size() == other.size() &&
           (text_.empty() || std::memcmp(text_.data(), other.data(), other.size() * sizeof(char16_t)) == 0);
}

void Append(Text& text, std::string_view ascii) {
    const std::size_t start = text.size();
    text.resize(start + ascii.size());
    std::ranges::copy(ascii, text.data() + start);
}

void Append(Text& text, std::int64_t number) { Append(text, std::to_string(number)); }

Text UpperAscii(TextView text) {
    Text upper(text);
    for (char16_t& c : upper) {
        if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    }
    return upper;
}

std::vector<TextView> Split(TextView text, char16_t separator) {
    std::vector<TextView> pieces;
    for (std::size_t at = text.find(separator); at != TextView::npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.push_back(text);
    return pieces;
}

Text ReplaceAll(TextView text, TextView from, TextView to) {
    Text replaced;
    replaced.reserve(text.size());
    // Replacements go straight to the output and are not searched again, so `to` may contain
    // `from`.
    for (std::size_t at = text.find(from); at != TextView::npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    replaced.append(text);
    return replaced;
}

TextView Beginning(TextView text, std::size_t length) {
    // A cut before a low surrogate would split a pair, so the whole character is dropped.
    if (length > 0 && length < text.size() && IsLowSurrogate(text[length])) --length;
    return text.substr(0, length);
}

}  // namespace quillmar
