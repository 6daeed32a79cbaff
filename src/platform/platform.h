#pragma once

#include <cstdint>
#include <optional>

#include "base/date.h"
#include "base/text.h"

/// All that the library needs of Windows. Failures are thrown as `FrameError`.
namespace quillmar::platform {

// Conversions, in the user's locale.

/// The number that the text spells; fails with a type mismatch or an overflow.
double ParseNumber(TextView text);

/// The same, rounded to a whole number with halves going to the even one.
std::int32_t ParseWholeNumber(TextView text);

/// The number with up to 15 significant digits.
Text FormatNumber(double number);

/// The date that the text spells, or nothing if it is no date.
std::optional<Date> ParseDate(TextView text);

/// The short date, followed by the long time unless it is midnight.
Text FormatDate(Date date);

/// A form of the text in which letters that differ only in case are the same.
Text FoldCase(TextView text);

/// The character's code in the ANSI code page; above 255 for a double-byte character.
unsigned AnsiCode(char16_t character);

// The world outside.

/// The local date and time, to the second.
Date Now();

/// Shows a modal box with an OK button and waits until it is dismissed.
void ShowMessageBox(const Text& prompt, const Text& title);

/// Posts qbXML and returns the answer's text, whatever the HTTP status.
SharedText Post(TextView url, TextView body);

/// How the QuickBooks SDK reaches QuickBooks on this machine.
enum class ConnectionType : std::int32_t { Local = 1, LocalLaunchingQuickBooks = 3 };

/// Has the request processed in an SDK session with the company file that is open, and returns the answer's text.
SharedText ProcessLocally(TextView applicationName, ConnectionType type, TextView request);

// Settings of the library, fixed when it is built. Each is empty unless it was set.

Text OnlineGatewayHost();
Text OnlineApplicationLogin();

}  // namespace quillmar::platform
