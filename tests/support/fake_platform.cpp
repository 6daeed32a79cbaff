/*
 * Implements the platform functions on top of one shared object that tests fill and inspect. Both
 * ways of sending a request, by URL and locally, end in the same helper, which records the request
 * and then takes the next queued answer. Numbers and dates are read and written in fixed US forms,
 * and the clock and the host names come from the shared object. Its state outlives a test, so it
 * has to be reset before each one.
 */
#include "support/fake_platform.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "base/error.h"
#include "qbxml/values.h"

namespace quillmar::test {

FakePlatform& Fake() {
    static FakePlatform fake;
    return fake;
}

}  // namespace quillmar::test

namespace quillmar::platform {
namespace {

using test::Fake;

template <class... Values>
Text Printed(const char* format, Values... values) {
    // `snprintf` cuts what does not fit, but 64 characters are ample: a long number such as
    // -1.23456789012345e-308 takes 22.
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), format, values...);
    return Concat(text.data());
}

SharedText Answer(test::FakePlatform::Sent request) {
    // Recorded before the queue is checked, so a test can look at a request even if it was
    // refused.
    Fake().sent.push_back(std::move(request));
    if (Fake().answers.empty()) throw FrameError(u"The connection was refused.", u"Fake");
    Text answer = std::move(Fake().answers.front());
    Fake().answers.pop_front();
    return answer;
}

}  // namespace

double ParseNumber(TextView text) {
    const std::optional<double> number = qbxml::ReadNumber(text);
    if (!number) throw TypeMismatch();
    return *number;
}

std::int32_t ParseWholeNumber(TextView text) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    // The range is checked after rounding, so 2147483647.4 still fits and 2147483647.5 overflows.
    const double number = std::nearbyint(ParseNumber(text));
    if (number < INT32_MIN || number > INT32_MAX) throw Overflow();
    return static_cast<std::int32_t>(number);
}

// Fifteen significant digits hide the binary remainder: 0.1 + 0.2 prints as 0.3.
Text FormatNumber(double number) { return Printed("%.15g", number); }

/// Takes "3/4/2021", with or without a time such as " 15:04:05".
std::optional<Date> ParseDate(TextView text) {
    const std::string narrow(text.begin(), text.end());
    CalendarTime time;
    const int count = std::sscanf(narrow.c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &time.month, &time.day, &time.year,
                                  &time.hour, &time.minute, &time.second);
    // Three fields are a date alone and six a date with a full time. "3/4/2021 15:04" yields five
    // and is refused.
    return count == 3 || count == 6 ? ToDate(time) : std::nullopt;
}

Text FormatDate(Date date) {
    const CalendarTime time = ToCalendar(date).value();
    const Text day = Printed("%d/%d/%d", time.month, time.day, time.year);
    // Midnight is written as the bare date. Otherwise minutes and seconds get two digits but the
    // hour does not, as in "6/7/2022 8:09:10".
    return DayOf(date).days == date.days ? day : day + Printed(" %d:%02d:%02d", time.hour, time.minute, time.second);
}

Text FoldCase(TextView text) { return UpperAscii(text); }

unsigned AnsiCode(char16_t character) { return character; }

Date Now() { return ToDate(Fake().now).value(); }

void ShowMessageBox(const Text& prompt, const Text& title) { Fake().boxes.push_back({prompt, title}); }

SharedText Post(TextView url, TextView body) { return Answer({Text(url), Text(body), u""}); }

SharedText ProcessLocally(TextView applicationName, ConnectionType type, TextView request) {
    return Answer({u"", Text(request), Text(applicationName), type});
}

Text OnlineGatewayHost() { return Fake().gatewayHost; }
Text OnlineApplicationLogin() { return Fake().applicationLogin; }

}  // namespace quillmar::platform
