#include "qbxml/document.h"

#include <utility>

#include "platform/platform.h"
#include "qbxml/characters.h"

namespace quillmar::qbxml {
namespace {

std::optional<std::int16_t> ReadShort(TextView text) {
    const std::optional<std::int32_t> number = ReadInt(text);
    if (!number || !std::in_range<std::int16_t>(*number)) return {};
    return static_cast<std::int16_t>(*number);
}

std::optional<Date> ReadDate(TextView text) {
    const std::optional<Timestamp> stamp = ReadTimestamp(text);
    if (!stamp) return {};
    return stamp->time;
}

}  // namespace

template <class Visitor>
Node Node::FindChild(Visitor visit) const {
    if (!span_) return {};
    const Span* spans = document_->spans_.data();
    for (const Span* child = span_ + 1; child != spans + span_->next; child = spans + child->next) {
        if (visit(Node(*document_, *child))) return {*document_, *child};
    }
    return {};
}

template <class Field, class Parser>
bool Node::ReadWith(Parser parse, std::string_view name, Field& field) const {
    const Node child = (*this)[name];
    if (!child) return false;
    Text buffer;
    const auto value = parse(ContentOf(document_->xml_, *child.span_, buffer));
    if (value) field = *value;
    return value.has_value();
}

TextView Node::Name() const {
    return span_ ? TextView(document_->xml_.View().data() + span_->name, span_->nameLength) : TextView();
}

Node Node::operator[](std::string_view name) const {
    return FindChild([name](Node child) { return child.Is(name); });
}

std::vector<Node> Node::Children() const { return Children(""); }

std::vector<Node> Node::Children(std::string_view name) const {
    std::vector<Node> children;
    FindChild([&](Node child) {
        if (name.empty() || child.Is(name)) children.push_back(child);
        return false;
    });
    return children;
}

Text Node::Value() const {
    Text buffer;
    return Text(span_ ? ContentOf(document_->xml_, *span_, buffer) : TextView());
}

std::optional<Text> Node::Attribute(TextView name) const {
    if (!span_) return {};
    return AttributeOf(document_->xml_, *span_, name);
}

bool Node::Read(std::string_view name, Text& field) const {
    return ReadWith([](TextView text) { return std::optional(text); }, name, field);
}

bool Node::Read(std::string_view name, bool& field) const { return ReadWith(ReadBool, name, field); }
bool Node::Read(std::string_view name, std::int16_t& field) const { return ReadWith(ReadShort, name, field); }
bool Node::Read(std::string_view name, std::int32_t& field) const { return ReadWith(ReadInt, name, field); }
bool Node::Read(std::string_view name, double& field) const { return ReadWith(ReadNumber, name, field); }
bool Node::Read(std::string_view name, Date& field) const { return ReadWith(ReadDate, name, field); }
bool Node::Read(std::string_view name, Timestamp& field) const { return ReadWith(ReadTimestamp, name, field); }
bool Node::Read(std::string_view name, Duration& field) const { return ReadWith(ReadDuration, name, field); }

bool Node::Read(std::string_view name, Enumeration names, std::int32_t& field) const {
    return ReadWith([names](TextView text) { return NumberOf(names, Trim(text)); }, name, field);
}

void Node::Read(std::string_view name, Reference& field) const {
    const Node halves = (*this)[name];
    halves.Read("FullName", field.FullName);
    if (halves.Read("ListID", field.ListID)) field.nameAsRead = field.FullName;
}

void Node::Read(std::string_view name, Address& field) const {
    const Node parts = (*this)[name];
    ForEachPart(field, [parts](std::string_view part, Text& text) { parts.Read(part, text); });
}

bool Node::ReadDateText(std::string_view name, Text& field) const {
    Date date;
    if (!Read(name, date)) return false;
    field = platform::FormatDate(date);
    return true;
}

Text Document::WithElementsRenamed(const std::vector<Node>& elements, TextView name) const {
    const TextView xml = xml_;
    Text renamed;
    std::size_t copied = 0;
    for (const Node& element : elements) {
        const Span& span = *element.span_;
        const auto renameAt = [&](std::size_t offset) {
            renamed.append(xml.substr(copied, offset - copied)).append(name);
            copied = offset + span.nameLength;
        };
        renameAt(span.name);
        if (xml[span.end] == '<') renameAt(span.end + TextView(u"</").size());
    }
    renamed.append(xml.substr(copied));
    return renamed;
}

}  // namespace quillmar::qbxml
