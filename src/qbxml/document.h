#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "qbxml/enumerations.h"
#include "qbxml/values.h"
#include "qbxml/xml_reader.h"

namespace quillmar::qbxml {

class Document;

/// An element of an answer, or the absence of one: an absent element has no children and no value.
/// It is a handle, valid as long as its document.
class Node {
public:
    Node() = default;

    explicit operator bool() const { return span_ != nullptr; }

    TextView Name() const;
    bool Is(std::string_view name) const { return Equals(Name(), name); }

    /// The first child of that name.
    Node operator[](std::string_view name) const;

    std::vector<Node> Children() const;
    std::vector<Node> Children(std::string_view name) const;

    /// The element's own text.
    Text Value() const;

    std::optional<Text> Attribute(TextView name) const;

    /// Copies the child's value into the field and says whether it did. If the child is absent or its value does not
    /// fit the field, the field stays as it is.
    bool Read(std::string_view name, Text& field) const;
    bool Read(std::string_view name, bool& field) const;
    bool Read(std::string_view name, std::int16_t& field) const;
    bool Read(std::string_view name, std::int32_t& field) const;
    bool Read(std::string_view name, double& field) const;
    bool Read(std::string_view name, Date& field) const;
    bool Read(std::string_view name, Timestamp& field) const;
    bool Read(std::string_view name, Duration& field) const;

    /// The same for the number that the child's value has in the enumeration.
    bool Read(std::string_view name, Enumeration names, std::int32_t& field) const;

    /// The same for each part by itself.
    void Read(std::string_view name, Reference& field) const;
    void Read(std::string_view name, Address& field) const;

    /// The same for a date or a date-time, as text in the user's locale.
    bool ReadDateText(std::string_view name, Text& field) const;

private:
    friend class Document;

    Node(const Document& document, const Span& span) : document_(&document), span_(&span) {}

    /// Calls `visit` with each child until it returns true, and gives that child.
    template <class Visitor>
    Node FindChild(Visitor visit) const;

    /// Stores what `parse` makes of the child's text, if the child is there and `parse` gives something.
    template <class Field, class Parser>
    bool ReadWith(Parser parse, std::string_view name, Field& field) const;

    const Document* document_ = nullptr;
    const Span* span_ = nullptr;
};

/// An XML text and where its elements lie.
class Document {
public:
    /// Fails with `Unreadable`.
    explicit Document(SharedText xml) : xml_(std::move(xml)), spans_(ReadElements(xml_)) {}
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const SharedText& XML() const { return xml_; }
    Node Root() const { return {*this, spans_.front()}; }

    /// The text with another name in the tags of the elements, which stand in order and not inside each other.
    Text WithElementsRenamed(const std::vector<Node>& elements, TextView name) const;

private:
    friend class Node;

    SharedText xml_;
    std::vector<Span> spans_;
};

}  // namespace quillmar::qbxml
