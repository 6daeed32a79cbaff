#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "qbxml/enumerations.h"
#include "qbxml/values.h"

namespace quillmar::qbxml {

struct Version {
    std::int16_t major = 0;
    std::int16_t minor = 0;
};

/// The three lines with which every request document begins.
Text RequestProlog(Version version);

/// The failure for a value that qbXML cannot carry.
FrameError Uncarriable(std::string_view element, TextView why);

/// The text escaped for the content of the element; fails, naming the element, if XML cannot carry it.
std::string Escape(std::string_view element, TextView text);

/// What becomes of a field that is empty. In a modify request an empty element clears, and a missing one leaves alone.
enum class IfEmpty { Omit, Send };

/// An aggregate of a request that is being filled, in any order. It is a handle, valid as long as the request.
///
/// Of a choice, the alternative written last stands. A value that qbXML cannot carry fails, naming its element.
class Element {
public:
    /// The child aggregate. It comes into the request only once something is written into it.
    Element operator[](std::string_view name) const;

    /// The same child, which comes into the request even if it stays empty.
    Element Open(std::string_view name) const;

    /// A further child aggregate of a name that can repeat, such as a line.
    Element Append(std::string_view name) const;

    /// A further value of a name that can repeat.
    void Append(std::string_view name, TextView text) const;

    void Set(std::string_view name, TextView text, IfEmpty ifEmpty = IfEmpty::Send) const;
    void Set(std::string_view name, const Address& address, IfEmpty ifEmpty = IfEmpty::Send) const;

    /// Writes the halves that are not empty; a reference without any is an empty aggregate.
    void Set(std::string_view name, const Reference& reference, IfEmpty ifEmpty = IfEmpty::Send) const;

    /// Keeps a literal from being taken for a flag.
    void Set(std::string_view name, const char16_t* text) const { Set(name, TextView(text)); }

    void Set(std::string_view name, bool flag) const;
    void Set(std::string_view name, std::int32_t number) const;
    void Set(std::string_view name, double number) const;
    void Set(std::string_view name, Date date) const;
    void Set(std::string_view name, Duration duration) const;

    /// Writes the name that the number has in the enumeration, and fails if it has none.
    void Set(std::string_view name, Enumeration names, std::int32_t number) const;

    /// Writes a text, a reference or the parts of an address as far as they are not empty.
    template <class Value>
    void SetIfAny(std::string_view name, const Value& value) const {
        Set(name, value, IfEmpty::Omit);
    }

    /// Writes a reference by its identifier if it has one, else by its name if it has one.
    void SetIdOrName(std::string_view name, const Reference& reference) const;

    void SetIfNamed(std::string_view name, Enumeration names, std::int32_t number) const;
    void SetIfNotZero(std::string_view name, double number) const;
    void SetIfPositive(std::string_view name, double number) const;

    /// Writes the date that the text spells in the user's locale, if it spells one.
    void SetIfDate(std::string_view name, TextView text) const;

    /// The same, without the time of day even where the element could carry it.
    void SetDayIfDate(std::string_view name, TextView text) const;

private:
    friend class Request;
    struct Entry;

    explicit Element(Entry& entry) : entry_(&entry) {}

    Entry* entry_;
};

/// A message set that holds one request.
class Request {
public:
    /// `name` is the request's name without "Rq", such as "CustomerQuery" or "InvoiceAdd".
    Request(Version version, std::string name);
    Request(Request&&) noexcept;
    ~Request();

    const std::string& Name() const { return name_; }

    /// Where the fields go: the aggregate inside an add or modify request, or else the request itself.
    Element Body() const { return Element(*body_); }

    /// Asks for the number of records along with the records of a query.
    void AskForMetaData() { asksForMetaData_ = true; }

    /// Has QuickBooks go on after a request that fails.
    void ContinueOnError() { continuesOnError_ = true; }

    /// The whole document.
    Text ToXML() const;

private:
    Version version_;
    std::string name_;
    std::unique_ptr<Element::Entry> body_;
    bool asksForMetaData_ = false;
    bool continuesOnError_ = false;
};

}  // namespace quillmar::qbxml
