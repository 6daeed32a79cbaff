#include "qbxml/request.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/platform.h"
#include "qbxml/grammar.h"

namespace quillmar::qbxml {
namespace {

std::string Carried(std::string_view element, std::optional<std::string> value, std::string_view whyNot) {
    if (!value) throw Uncarriable(element, Concat(whyNot));
    return std::move(*value);
}

constexpr std::string_view kNoSuchDate = "the date is out of range";

}  // namespace

/// An element of the request, which may not have been written yet.
struct Element::Entry {
    const Aggregate* aggregate = nullptr;  ///< Null for an element that holds a value.
    const Member* member = nullptr;        ///< Its place in the parent.
    Entry* parent = nullptr;
    bool isWritten = false;
    std::string value;
    std::vector<std::unique_ptr<Entry>> children;  ///< In the format's order.
    std::vector<std::size_t> chosen;               ///< For each choice, the alternative written last.

    explicit Entry(const Aggregate* rule) : aggregate(rule), chosen(rule ? rule->choiceCount : 0) {}

    const Member& MemberNamed(std::string_view name) const {
        if (aggregate) {
            const auto found = std::ranges::find(aggregate->members, name, &Member::name);
            if (found != aggregate->members.end()) return *found;
        }
        throw FrameError(Concat("The request has no place for ", name, "."), kRunTimeSource);
    }

    /// The position behind the children that stand at the member's place or before it.
    auto Behind(const Member& place) {
        return std::ranges::upper_bound(children, &place, {}, [](const auto& child) { return child->member; });
    }

    Entry& NewChild(const Member& place) {
        Entry& child = **children.insert(Behind(place), std::make_unique<Entry>(FindAggregate(place.name)));
        child.member = &place;
        child.parent = this;
        return child;
    }

    Entry& Child(std::string_view name) {
        const Member& place = MemberNamed(name);
        const auto behind = Behind(place);
        const bool exists = behind != children.begin() && behind[-1]->member == &place;
        return exists ? *behind[-1] : NewChild(place);
    }

    /// Brings this element and those around it into the request, each as the latest alternative of its choices.
    Entry& Write(std::string text = {}) {
        value = std::move(text);
        for (Entry* entry = this; entry->parent; entry = entry->parent) {
            entry->isWritten = true;
            for (const auto [choice, number] : entry->member->alternatives) entry->parent->chosen[choice] = number;
        }
        return *this;
    }

    bool Stands() const {
        const auto isChosen = [this](Alternative own) { return parent->chosen[own.choice] == own.number; };
        return isWritten && std::ranges::all_of(member->alternatives, isChosen);
    }

    void PrintChildren(std::string& xml) const {
        const std::size_t start = xml.size();
        for (const auto& child : children) {
            if (!child->Stands()) continue;
            xml.append("\r\n<").append(child->member->name).append(">").append(child->value);
            child->PrintChildren(xml);
            xml.append("</").append(child->member->name).append(">");
        }
        if (xml.size() > start) xml += "\r\n";
    }
};

Text RequestProlog(Version version) {
    return Concat("<?xml version=\"1.0\" ?>\r\n<?qbxml version=\"", version.major, ".", version.minor,
                  "\"?>\r\n<QBXML>\r\n");
}

FrameError Uncarriable(std::string_view element, TextView why) {
    return FrameError(Concat("The value of ", element, " cannot be sent: ", why, "."), kRunTimeSource);
}

std::string Escape(std::string_view element, TextView text) {
    return Carried(element, WriteText(text), "it holds a character that XML does not allow");
}

Element Element::operator[](std::string_view name) const { return Element(entry_->Child(name)); }

Element Element::Open(std::string_view name) const { return Element(entry_->Child(name).Write()); }

Element Element::Append(std::string_view name) const {
    return Element(entry_->NewChild(entry_->MemberNamed(name)).Write());
}

void Element::Append(std::string_view name, TextView text) const { Append(name).entry_->Write(Escape(name, text)); }

void Element::Set(std::string_view name, TextView text, IfEmpty ifEmpty) const {
    if (text.empty() && ifEmpty == IfEmpty::Omit) return;
    entry_->Child(name).Write(Escape(name, text));
}

void Element::Set(std::string_view name, const Address& address, IfEmpty ifEmpty) const {
    const Element parts = (*this)[name];
    ForEachPart(address, [&](std::string_view part, TextView text) { parts.Set(part, text, ifEmpty); });
}

void Element::Set(std::string_view name, const Reference& reference, IfEmpty ifEmpty) const {
    if (reference.IsEmpty() && ifEmpty == IfEmpty::Omit) return;
    const Element halves = Open(name);
    halves.SetIfAny("ListID", reference.IDToSend());
    halves.SetIfAny("FullName", reference.FullName);
}

void Element::Set(std::string_view name, bool flag) const { entry_->Child(name).Write(flag ? "true" : "false"); }

void Element::Set(std::string_view name, std::int32_t number) const {
    entry_->Child(name).Write(std::to_string(number));
}

void Element::Set(std::string_view name, double number) const {
    Entry& child = entry_->Child(name);
    child.Write(Carried(name, child.member->form == Form::Amount ? WriteAmount(number) : WriteDecimal(number),
                        "the number is not finite or has too many digits"));
}

void Element::Set(std::string_view name, Date date) const {
    Entry& child = entry_->Child(name);
    child.Write(
        Carried(name, child.member->form == Form::DateTime ? WriteDateTime(date) : WriteDate(date), kNoSuchDate));
}

void Element::Set(std::string_view name, Duration duration) const {
    entry_->Child(name).Write(WriteDuration(duration));
}

void Element::Set(std::string_view name, Enumeration names, std::int32_t number) const {
    const std::string_view value = NameOf(names, number);
    if (value.empty()) throw Uncarriable(name, Concat(number, " is none of its values"));
    entry_->Child(name).Write(std::string(value));
}

void Element::SetIdOrName(std::string_view name, const Reference& reference) const {
    const TextView id = reference.IDToSend();
    if (id.empty()) {
        (*this)[name].SetIfAny("FullName", reference.FullName);
    } else {
        (*this)[name].Set("ListID", id);
    }
}

void Element::SetIfNamed(std::string_view name, Enumeration names, std::int32_t number) const {
    if (!NameOf(names, number).empty()) Set(name, names, number);
}

void Element::SetIfNotZero(std::string_view name, double number) const {
    if (number != 0) Set(name, number);
}

void Element::SetIfPositive(std::string_view name, double number) const {
    // What is no number at all must fail, not pass for one that is too small to send.
    if (number > 0 || !std::isfinite(number)) Set(name, number);
}

void Element::SetIfDate(std::string_view name, TextView text) const {
    if (const std::optional<Date> date = platform::ParseDate(text)) Set(name, *date);
}

void Element::SetDayIfDate(std::string_view name, TextView text) const {
    const std::optional<Date> date = platform::ParseDate(text);
    if (date) entry_->Child(name).Write(Carried(name, WriteDate(*date), kNoSuchDate));
}

Request::Request(Version version, std::string name) : version_(version), name_(std::move(name)) {
    const Aggregate* inner = FindAggregate(name_);
    body_ = std::make_unique<Element::Entry>(inner ? inner : FindAggregate(name_ + "Rq"));
}

Request::Request(Request&&) noexcept = default;
Request::~Request() = default;

Text Request::ToXML() const {
    std::string xml = "<QBXMLMsgsRq onError=\"";
    xml += continuesOnError_ ? "continueOnError" : "stopOnError";
    xml += "\">\r\n<" + name_ + "Rq requestID=\"0\"";
    xml += asksForMetaData_ ? " metaData=\"MetaDataAndResponseData\">" : ">";

    const bool hasInnerAggregate = FindAggregate(name_) != nullptr;
    if (hasInnerAggregate) xml += "\r\n<" + name_ + ">";
    body_->PrintChildren(xml);
    if (hasInnerAggregate) xml += "</" + name_ + ">\r\n";

    xml += "</" + name_ + "Rq>\r\n</QBXMLMsgsRq>\r\n</QBXML>\r\n";
    return Concat(RequestProlog(version_), xml);
}

}  // namespace quillmar::qbxml
