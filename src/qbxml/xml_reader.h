#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "base/text.h"

/// Plain XML: one pass that checks a document and notes where its elements lie, and the decoding of what it passed.
namespace quillmar::qbxml {

/// Why a text cannot be read.
class Unreadable : public std::exception {
public:
    explicit Unreadable(const char* reason) : reason_(reason) {}
    const char* what() const noexcept override { return reason_; }

private:
    const char* reason_;
};

/// Where an element lies in the text. A document's spans stand in the order of their start tags.
struct Span {
    std::uint32_t name = 0;  ///< The offset of the name in the start tag.
    std::uint32_t nameLength = 0;
    std::uint32_t end = 0;   ///< The offset of the end tag, or of the "/>" that stands for it.
    std::uint32_t next = 0;  ///< The index of the first span that is not inside this one.
};

/// No answer of QuickBooks comes near this depth.
inline constexpr std::size_t kMaxDepth = 10'000;

/// The elements of a well-formed document. Refuses a document type declaration and nesting beyond `kMaxDepth`.
std::vector<Span> ReadElements(TextView document);

/// The character that a reference such as "amp" or "#x41" stands for, or 0 if it is none.
char32_t Referenced(TextView reference);

// The rest is for documents that `ReadElements` accepted.

/// The element's own character data, decoded. It lies in the document if it needs no decoding, else in `buffer`.
TextView ContentOf(TextView document, const Span& element, Text& buffer);

/// The value of the element's attribute, decoded, if it has one of that name.
std::optional<Text> AttributeOf(TextView document, const Span& element, TextView name);

}  // namespace quillmar::qbxml
