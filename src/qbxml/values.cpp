#include "qbxml/values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "qbxml/characters.h"

namespace quillmar::qbxml {
namespace {

/// The number with `width` digits, or more if it needs them.
std::string Padded(std::uint64_t number, std::size_t width) {
    const std::string digits = std::to_string(number);
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

/// Rounds on the digits that a person sees, for the double nearest to 1.005 lies just below it.
std::optional<std::string> WriteFixed(double number, std::size_t maxDigits, std::size_t decimals) {
    constexpr double kTooLarge = 1e15;
    constexpr std::size_t kLongestFixedForm = 352;
    if (std::isnan(number) || std::abs(number) >= kTooLarge) return {};

    std::array<char, kLongestFixedForm> buffer;
    const char* end = std::to_chars(buffer.begin(), buffer.end(), std::abs(number), std::chars_format::fixed).ptr;
    const std::string_view shortest(buffer.data(), end);
    const std::string_view whole = shortest.substr(0, shortest.find('.'));
    if (whole.size() > maxDigits) return {};
    std::string fraction(shortest.substr(std::min(whole.size() + 1, shortest.size())));
    fraction.resize(decimals + 1, '0');

    std::uint64_t units = 0;
    for (const char digit : std::string(whole) + fraction) units = units * 10 + static_cast<unsigned>(digit - '0');
    units = (units + 5) / 10;

    std::string digits = Padded(units, decimals + 1);
    if (digits.size() > maxDigits + decimals) return {};
    digits.insert(digits.size() - decimals, 1, '.');
    return number < 0 && units != 0 ? '-' + digits : digits;
}

std::string Joined(char separator, std::size_t firstWidth, int first, int second, int third) {
    const auto padded = [](int number, std::size_t width) { return Padded(static_cast<std::uint64_t>(number), width); };
    return padded(first, firstWidth) + separator + padded(second, 2) + separator + padded(third, 2);
}

/// Takes a value's text apart from left to right.
class Scanner {
public:
    explicit Scanner(TextView text) : rest_(Trim(text)) {}

    bool AtEnd() const { return rest_.empty(); }

    bool Take(char16_t expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    /// Takes a sign if there is one, and gives 1 or -1.
    int TakeSign() {
        if (Take('-')) return -1;
        Take('+');
        return 1;
    }

    /// Takes one or more digits that fit 32 bits.
    bool Take(int& number) {
        std::int64_t value = 0;
        const TextView digits = TakeDigits();
        for (const char16_t digit : digits) {
            value = value * 10 + (digit - '0');
            if (!std::in_range<int>(value)) return false;
        }
        number = static_cast<int>(value);
        return !digits.empty();
    }

    /// Takes a number together with the letter of its unit, or gives 0 and takes nothing.
    int TakeCountOf(char16_t unit) {
        Scanner ahead = *this;
        int count = 0;
        if (!ahead.Take(count)) return 0;
        ahead.SkipFraction();
        if (!ahead.Take(unit)) return 0;
        *this = ahead;
        return count;
    }

    void SkipFraction() {
        if (Take('.')) TakeDigits();
    }

private:
    TextView TakeDigits() {
        std::size_t count = 0;
        while (count < rest_.size() && IsDigit(rest_[count])) ++count;
        const TextView digits = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return digits;
    }

    TextView rest_;
};

}  // namespace

std::optional<std::string> WriteText(TextView text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) c = JoinSurrogates(c, text[++i]);
        if (!IsXmlCharacter(c)) return {};

        if (c == '&') {
            escaped += "&amp;";
        } else if (c == '<') {
            escaped += "&lt;";
        } else if (c == '>') {
            escaped += "&gt;";
        } else if (c == '"') {
            escaped += "&quot;";
        } else if (c == '\r' || c > 0x7F) {
            escaped += "&#" + std::to_string(static_cast<std::uint32_t>(c)) + ';';
        } else {
            escaped += static_cast<char>(c);
        }
    }
    return escaped;
}

std::optional<std::string> WriteAmount(double amount) { return WriteFixed(amount, 13, 2); }

std::optional<std::string> WriteDecimal(double number) {
    std::optional<std::string> text = WriteFixed(number, 10, 5);
    if (!text) return {};
    while (text->ends_with('0')) text->pop_back();
    if (text->ends_with('.')) text->pop_back();
    return text;
}

std::optional<std::string> WriteDate(Date date) {
    const std::optional<CalendarTime> time = ToCalendar(date);
    if (!time) return {};
    return Joined('-', 4, time->year, time->month, time->day);
}

std::optional<std::string> WriteDateTime(Date date) {
    const std::optional<CalendarTime> time = ToCalendar(date);
    if (!time) return {};
    return Joined('-', 4, time->year, time->month, time->day) + 'T' +
           Joined(':', 2, time->hour, time->minute, time->second);
}

std::string WriteDuration(Duration duration) {
    int hours = duration.hours;
    int minutes = duration.minutes;
    const int total = hours * 60 + minutes;
    // The form has one sign for the whole, so parts of opposite signs can only travel as their sum.
    if (hours * minutes < 0) {
        hours = total / 60;
        minutes = total % 60;
    }
    return (total < 0 ? "-PT" : "PT") + std::to_string(std::abs(hours)) + 'H' + std::to_string(std::abs(minutes)) +
           "M0S";
}

std::optional<bool> ReadBool(TextView text) {
    text = Trim(text);
    if (text == u"true" || text == u"1") return true;
    if (text == u"false" || text == u"0") return false;
    return {};
}

std::optional<std::int32_t> ReadInt(TextView text) {
    Scanner scanner(text);
    const int sign = scanner.TakeSign();
    int number = 0;
    if (!scanner.Take(number) || !scanner.AtEnd()) return {};
    return sign * number;
}

std::optional<double> ReadNumber(TextView text) {
    text = Trim(text);
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) text.remove_prefix(1);
    if (!std::ranges::all_of(text, [](char16_t c) { return IsDigit(c) || c == '.'; })) return {};

    const std::string digits(text.begin(), text.end());
    const char* last = digits.data() + digits.size();
    double number = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, number);
    if (error != std::errc() || end != last) return {};
    return isNegative && number != 0 ? -number : number;
}

std::optional<Timestamp> ReadTimestamp(TextView text) {
    Scanner scanner(text);
    const auto takeThree = [&](int& first, char16_t separator, int& second, int& third) {
        return scanner.Take(first) && scanner.Take(separator) && scanner.Take(second) && scanner.Take(separator) &&
               scanner.Take(third);
    };
    CalendarTime time;
    if (!takeThree(time.year, '-', time.month, time.day)) return {};
    if (scanner.Take('T')) {
        if (!takeThree(time.hour, ':', time.minute, time.second)) return {};
        scanner.SkipFraction();
    }

    int zoneHours = 0;
    if (!scanner.Take('Z') && !scanner.AtEnd()) {
        const int sign = scanner.TakeSign();
        int zoneMinutes = 0;
        if (!scanner.Take(zoneHours) || zoneHours > 24 || !scanner.Take(':') || !scanner.Take(zoneMinutes)) return {};
        zoneHours *= sign;
    }
    const std::optional<Date> date = ToDate(time);
    if (!date || !scanner.AtEnd()) return {};
    return Timestamp{*date, static_cast<std::int16_t>(zoneHours)};
}

std::optional<Duration> ReadDuration(TextView text) {
    Scanner scanner(text);
    scanner.TakeSign();
    if (!scanner.Take('P')) return {};
    std::int64_t hours = std::int64_t{24} * scanner.TakeCountOf('D');
    int minutes = 0;
    if (scanner.Take('T')) {
        hours += scanner.TakeCountOf('H');
        minutes = scanner.TakeCountOf('M');
        scanner.TakeCountOf('S');
    }
    if (!scanner.AtEnd() || !std::in_range<std::int16_t>(hours) || !std::in_range<std::int16_t>(minutes)) return {};
    return Duration{static_cast<std::int16_t>(hours), static_cast<std::int16_t>(minutes)};
}

}  // namespace quillmar::qbxml
