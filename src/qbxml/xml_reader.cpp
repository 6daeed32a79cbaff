#include "qbxml/xml_reader.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "qbxml/characters.h"

namespace quillmar::qbxml {
namespace {

constexpr const char* kCutOff = "it ends too early";
constexpr const char* kMalformed = "it is not well-formed XML";
constexpr const char* kForbiddenCharacter = "it holds a character that XML does not allow";

constexpr TextView kCommentStart = u"<!--";
constexpr TextView kCdataStart = u"<![CDATA[";
constexpr TextView kCdataEnd = u"]]>";
constexpr TextView kInstructionStart = u"<?";
constexpr TextView kInstructionEnd = u"?>";

// What a UTF-16 code unit can be. One look-up a character keeps the two loops short in which the reader spends its
// time.
constexpr std::uint8_t kPlainText = 1;
constexpr std::uint8_t kNameStart = 2;
constexpr std::uint8_t kNamePart = 4;

constexpr auto kRoles = [] {
    std::array<std::uint8_t, 0x10000> roles{};
    using Ranges = std::initializer_list<std::pair<std::size_t, std::size_t>>;
    const auto grant = [table = roles.data()](std::uint8_t role, Ranges ranges) {
        for (const auto& [first, last] : ranges) {
            for (std::size_t c = first; c <= last; ++c) table[c] |= role;
        }
    };
    grant(kPlainText, {{'\t', '\n'}, {'\r', '\r'}, {' ', 0xD7FF}, {0xE000, 0xFFFD}});
    roles['<'] = roles['>'] = roles['&'] = 0;
    // clang-format off
    grant(kNameStart | kNamePart, {{':', ':'}, {'A', 'Z'}, {'_', '_'}, {'a', 'z'}, {0xC0, 0xD6}, {0xD8, 0xF6},
                                   {0xF8, 0x2FF}, {0x370, 0x37D}, {0x37F, 0x1FFF}, {0x200C, 0x200D}, {0x2070, 0x218F},
                                   {0x2C00, 0x2FEF}, {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}});
    // clang-format on
    grant(kNamePart, {{'-', '.'}, {'0', '9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040}});
    return roles;
}();

const char16_t* SkipAll(std::uint8_t role, const char16_t* at) {
    while (kRoles[*at] & role) ++at;
    return at;
}

void Expect(bool condition, const char* reason = kMalformed) {
    if (!condition) [[unlikely]] {
        throw Unreadable(reason);
    }
}

/// Checks a document and notes its elements, without recursion.
///
/// The document's last character is known to be '>', at which every scan stops. So only the places that step over a
/// '>' need to look out for the end.
class Reader {
public:
    explicit Reader(TextView document) : begin_(document.data()), at_(begin_), end_(begin_ + document.size()) {
        constexpr std::size_t kTypicalElementLength = 32;
        spans_.reserve(document.size() / kTypicalElementLength);
    }

    std::vector<Span> Read() && {
        ReadDeclaration();
        ReadAroundRoot();
        Expect(!Rest().starts_with(u"<!DOCTYPE"), "it has a document type declaration");
        Expect(at_ != end_, kCutOff);
        Expect(*at_ == '<');
        ReadStartTag();
        while (depth_ > 0) ReadContent();
        ReadAroundRoot();
        Expect(at_ == end_);
        return std::move(spans_);
    }

private:
    TextView Rest() const { return {at_, end_}; }
    std::uint32_t Offset(const char16_t* at) const { return static_cast<std::uint32_t>(at - begin_); }

    bool Take(TextView expected) {
        if (!Rest().starts_with(expected)) return false;
        at_ += expected.size();
        return true;
    }

    bool SkipSpace() {
        const char16_t* start = at_;
        while (at_ != end_ && IsSpace(*at_)) ++at_;
        return at_ != start;
    }

    /// Steps over one character, which must not be the document's last.
    void SkipCharacter() {
        if (IsHighSurrogate(*at_) && IsLowSurrogate(at_[1])) {
            ++at_;
        } else {
            Expect(IsXmlCharacter(*at_), kForbiddenCharacter);
        }
        Expect(++at_ != end_, kCutOff);
    }

    void SkipThrough(TextView terminator) {
        while (!Take(terminator)) SkipCharacter();
    }

    TextView ReadName() {
        const char16_t* start = at_;
        Expect(kRoles[*start] & kNameStart);
        at_ = SkipAll(kNamePart, start + 1);
        return {start, at_};
    }

    void ReadReference() {
        const char16_t* start = ++at_;
        at_ = SkipAll(kNamePart, *start == '#' ? start + 1 : start);
        Expect(*at_ == ';' && Referenced({start, at_}) != 0);
        ++at_;
    }

    /// Reads `= "value"` and gives the value as it stands.
    TextView ReadAttributeValue() {
        SkipSpace();
        Expect(Take(u"="));
        SkipSpace();
        const char16_t quote = *at_++;
        Expect(quote == '"' || quote == '\'');
        const char16_t* start = at_;
        while (*at_ != quote) {
            Expect(*at_ != '<');
            *at_ == '&' ? ReadReference() : SkipCharacter();
        }
        return {start, at_++};
    }

    void ReadAttributes() {
        attributeNames_.clear();
        while (SkipSpace() && *at_ != '>' && *at_ != '/') {
            attributeNames_.push_back(ReadName());
            ReadAttributeValue();
        }
        std::ranges::sort(attributeNames_);
        Expect(std::ranges::adjacent_find(attributeNames_) == attributeNames_.end());
    }

    void ReadStartTag() {
        Expect(depth_ < kMaxDepth, "it is nested too deeply");
        ++at_;
        const TextView name = ReadName();
        if (*at_ != '>') ReadAttributes();

        const auto index = static_cast<std::uint32_t>(spans_.size());
        Span& span = spans_.emplace_back();
        span.name = Offset(name.data());
        span.nameLength = static_cast<std::uint32_t>(name.size());
        if (*at_ == '>') {
            ++at_;
            // While an element is open, `next` leads to the one around it.
            span.next = std::exchange(open_, index);
            ++depth_;
        } else {
            span.end = Offset(at_);
            span.next = index + 1;
            Expect(Take(u"/>"));
        }
    }

    void ReadEndTag() {
        Span& span = spans_[open_];
        span.end = Offset(at_);
        const char16_t* at = at_ + 2;
        for (const char16_t expected : TextView(begin_ + span.name, span.nameLength)) Expect(*at++ == expected);
        while (*at != '>') Expect(IsSpace(*at++));
        at_ = at + 1;
        open_ = std::exchange(span.next, static_cast<std::uint32_t>(spans_.size()));
        --depth_;
    }

    /// Reads a comment or a processing instruction, if one comes next.
    bool ReadAside() {
        if (Take(kCommentStart)) {
            SkipThrough(u"--");
            Expect(Take(u">"));
            return true;
        }
        if (!Take(kInstructionStart)) return false;
        Expect(UpperAscii(ReadName()) != u"XML");
        Expect(SkipSpace() || Rest().starts_with(kInstructionEnd));
        SkipThrough(kInstructionEnd);
        return true;
    }

    void ReadAroundRoot() {
        do {
            SkipSpace();
        } while (ReadAside());
    }

    /// Reads text up to and including the next thing that is not plain text.
    void ReadContent() {
        Expect(at_ != end_, kCutOff);
        at_ = SkipAll(kPlainText, at_);
        if (*at_ == '<') [[likely]] {
            ReadMarkup();
        } else if (*at_ == '&') {
            ReadReference();
        } else {
            Expect(TextView(at_ - 2, kCdataEnd.size()) != kCdataEnd);
            SkipCharacter();
        }
    }

    void ReadMarkup() {
        if (at_[1] == '/') {
            ReadEndTag();
        } else if (at_[1] != '!' && at_[1] != '?') {
            ReadStartTag();
        } else if (Take(kCdataStart)) {
            SkipThrough(kCdataEnd);
        } else {
            Expect(ReadAside());
        }
    }

    /// Reads one setting of the XML declaration, if it comes next.
    std::optional<TextView> ReadDeclared(TextView name) {
        if (!IsSpace(at_[-1]) || !Take(name)) return {};
        const TextView value = ReadAttributeValue();
        Expect(std::ranges::all_of(value, [](char16_t c) { return c < 0x80 && c != ':' && (kRoles[c] & kNamePart); }));
        SkipSpace();
        return value;
    }

    /// The text is decoded already, so the encoding that it declares is of no concern.
    void ReadDeclaration() {
        constexpr TextView kStart = u"<?xml";
        if (!Rest().starts_with(kStart) || !IsSpace(at_[kStart.size()])) return;
        Take(kStart);
        SkipSpace();
        Expect(ReadDeclared(u"version").has_value());
        if (const auto encoding = ReadDeclared(u"encoding")) Expect(!encoding->empty() && IsLetter(encoding->front()));
        if (const auto standalone = ReadDeclared(u"standalone")) Expect(standalone == u"yes" || standalone == u"no");
        Expect(Take(kInstructionEnd));
    }

    const char16_t* begin_;
    const char16_t* at_;
    const char16_t* end_;
    std::vector<Span> spans_;
    std::uint32_t open_ = 0;
    std::size_t depth_ = 0;
    std::vector<TextView> attributeNames_;
};

/// Takes the text before the terminator, and the terminator.
TextView TakeThrough(TextView& text, TextView terminator) {
    const TextView taken = text.substr(0, text.find(terminator));
    text.remove_prefix(std::min(text.size(), taken.size() + terminator.size()));
    return taken;
}

/// Takes the rest of a tag, whose attribute values may hold a '>', and gives it without the closing one.
TextView TakeTag(TextView& text) {
    std::size_t at = 0;
    for (; at < text.size() && text[at] != '>'; ++at) {
        if (text[at] == '"' || text[at] == '\'') at = text.find(text[at], at + 1);
    }
    const TextView tag = text.substr(0, at);
    text.remove_prefix(std::min(text.size(), at + 1));
    return tag;
}

/// Takes one character, or one line break of any kind as LF.
char16_t TakeCharacter(TextView& text) {
    const char16_t c = text.front();
    text.remove_prefix(text.starts_with(u"\r\n") ? 2 : 1);
    return c == '\r' ? u'\n' : c;
}

void TakeReference(TextView& text, Text& decoded) {
    const char32_t c = Referenced(TakeThrough(text, u";").substr(1));
    if (c < 0x10000) {
        decoded += static_cast<char16_t>(c);
    } else {
        decoded += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        decoded += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

/// Decodes an element's content, leaving out the elements inside it.
void DecodeContent(TextView content, Text& decoded) {
    int depth = 0;
    while (!content.empty()) {
        const std::size_t length = decoded.size();
        if (content.front() == '&') {
            TakeReference(content, decoded);
        } else if (content.front() != '<') {
            decoded += TakeCharacter(content);
        } else if (content.starts_with(kCdataStart)) {
            TextView data = TakeThrough(content, kCdataEnd).substr(kCdataStart.size());
            while (!data.empty()) decoded += TakeCharacter(data);
        } else if (content.starts_with(kCommentStart)) {
            content.remove_prefix(kCommentStart.size());
            TakeThrough(content, u"-->");
        } else if (content.starts_with(kInstructionStart)) {
            TakeThrough(content, kInstructionEnd);
        } else if (const TextView tag = TakeTag(content); !tag.ends_with('/')) {
            depth += tag.starts_with(u"</") ? -1 : 1;
        }
        if (depth > 0) decoded.resize(length);
    }
}

Text DecodeAttribute(TextView value) {
    Text decoded;
    while (!value.empty()) {
        if (value.front() == '&') {
            TakeReference(value, decoded);
        } else {
            const char16_t c = TakeCharacter(value);
            decoded += IsSpace(c) ? u' ' : c;
        }
    }
    return decoded;
}

/// From behind the element's name to before its end tag.
TextView Inside(TextView document, const Span& element) {
    const std::size_t start = element.name + element.nameLength;
    return document.substr(start, element.end - start);
}

}  // namespace

char32_t Referenced(TextView reference) {
    constexpr std::array<std::pair<TextView, char32_t>, 5> kEntities{
        {{u"amp", '&'}, {u"lt", '<'}, {u"gt", '>'}, {u"quot", '"'}, {u"apos", '\''}}};
    if (!reference.starts_with('#')) {
        const auto* found = std::ranges::find(kEntities, reference, &std::pair<TextView, char32_t>::first);
        return found == kEntities.end() ? 0 : found->second;
    }
    const bool isHex = reference.starts_with(u"#x");
    const TextView digits = TextView(u"0123456789abcdef").substr(0, isHex ? 16 : 10);
    char32_t code = 0;
    for (const char16_t c : reference.substr(isHex ? 2 : 1)) {
        const std::size_t digit = digits.find(c >= 'A' && c <= 'F' ? static_cast<char16_t>(c - 'A' + 'a') : c);
        if (digit == TextView::npos || code > 0x10FFFF) return 0;
        code = static_cast<char32_t>(code * digits.size() + digit);
    }
    return IsXmlCharacter(code) ? code : 0;
}

std::vector<Span> ReadElements(TextView document) {
    Expect(document.size() < std::numeric_limits<std::uint32_t>::max(), "it is too long");
    document = TrimEnd(document);
    Expect(!document.empty(), "it is empty");
    Expect(Trim(document).starts_with('<'), "it is not XML");
    Expect(document.ends_with('>'), kCutOff);
    return Reader(document).Read();
}

TextView ContentOf(TextView document, const Span& element, Text& buffer) {
    TextView content = Inside(document, element);
    TakeTag(content);
    if (std::ranges::none_of(content, [](char16_t c) { return c == '&' || c == '<' || c == '\r'; })) return content;
    buffer.clear();
    DecodeContent(content, buffer);
    return buffer;
}

std::optional<Text> AttributeOf(TextView document, const Span& element, TextView name) {
    TextView inside = Inside(document, element);
    for (TextView attributes = Trim(TakeTag(inside)); !attributes.empty();) {
        const TextView found = Trim(TakeThrough(attributes, u"="));
        attributes = Trim(attributes);
        const TextView quote = attributes.substr(0, 1);
        attributes.remove_prefix(1);
        const TextView value = TakeThrough(attributes, quote);
        if (found == name) return DecodeAttribute(value);
    }
    return {};
}

}  // namespace quillmar::qbxml
