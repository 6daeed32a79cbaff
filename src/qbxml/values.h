#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/date.h"
#include "base/text.h"

/// The values of qbXML, and how each is spelt on the wire. None of it depends on the user's locale.
namespace quillmar::qbxml {

/// A reference to a list record. Where both halves are sent, QuickBooks goes by the identifier.
struct Reference {
    Text ListID = {};
    Text FullName = {};
    std::optional<Text> nameAsRead = {};  ///< While the identifier is one from an answer: the name that went with it.

    bool IsEmpty() const { return ListID.empty() && FullName.empty(); }

    /// Stores an identifier of the caller's own, which is sent whatever becomes of the name.
    void SetID(TextView id) {
        ListID = id;
        nameAsRead.reset();
    }

    /// The identifier, unless it came from an answer and the caller has since named another record.
    TextView IDToSend() const {
        const bool isOutdated = nameAsRead && !FullName.empty() && FullName != *nameAsRead;
        return isOutdated ? TextView() : ListID;
    }
};

/// How much of an address a record exchanges; the rest is neither sent nor read.
struct AddressForm {
    int lines = 4;
    bool hasCountry = false;
};

struct Address {
    Address(AddressForm exchanged = {}) : form(exchanged) {}

    AddressForm form;
    Text Addr1, Addr2, Addr3, Addr4;
    Text City, State, PostalCode, Country;
};

/// Calls `visit(elementName, text)` for each part of the address that its form exchanges.
template <class AnyAddress, class Visitor>
void ForEachPart(AnyAddress& address, Visitor visit) {
    visit("Addr1", address.Addr1);
    visit("Addr2", address.Addr2);
    if (address.form.lines >= 3) visit("Addr3", address.Addr3);
    if (address.form.lines >= 4) visit("Addr4", address.Addr4);
    visit("City", address.City);
    visit("State", address.State);
    visit("PostalCode", address.PostalCode);
    if (address.form.hasCountry) visit("Country", address.Country);
}

/// A date-time as it was written, and the offset of its time zone in whole hours.
struct Timestamp {
    Date time;
    std::int16_t zoneOffset = 0;
};

struct Duration {
    std::int16_t hours = 0;
    std::int16_t minutes = 0;
};

// Writing. Each gives nothing for a value that qbXML cannot carry.

/// The text in ASCII, with markup, CR and all else as references.
std::optional<std::string> WriteText(TextView text);

/// Up to 13 digits and exactly two decimals, rounded on the shortest decimal form with halves away from zero.
std::optional<std::string> WriteAmount(double amount);

/// A price, quantity or percentage: up to 10 digits and up to five decimals, rounded like an amount.
std::optional<std::string> WriteDecimal(double number);

std::optional<std::string> WriteDate(Date date);
std::optional<std::string> WriteDateTime(Date date);
std::string WriteDuration(Duration duration);

// Reading. Each gives nothing for a text that is no such value.

std::optional<bool> ReadBool(TextView text);
std::optional<std::int32_t> ReadInt(TextView text);
std::optional<double> ReadNumber(TextView text);

/// A date-time, or a date alone.
std::optional<Timestamp> ReadTimestamp(TextView text);

/// The hours and minutes of a duration, without its seconds and its sign.
std::optional<Duration> ReadDuration(TextView text);

}  // namespace quillmar::qbxml
