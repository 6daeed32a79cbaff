#pragma once

#include "base/error.h"
#include "platform/platform.h"
#include "qbxml/characters.h"
#include "qbxml/request.h"

/// Most date properties are text in the user's locale, kept as the caller spelt it.
namespace quillmar {

/// The text itself if it is a date; fails for any other, the empty one included.
inline TextView CheckedDate(TextView text) {
    Require(platform::ParseDate(text).has_value(), u"Invalid Date Format");
    return text;
}

/// Writes a transaction's date, for the classes whose property takes any text. A blank one leaves the date to
/// QuickBooks, which takes today; so any other that is no date must fail rather than be left out.
/// Only the property's `initial` text then counts as blank: some users' time formats do not read back.
inline void FillTransactionDate(qbxml::Element add, TextView text, TextView initial = {}) {
    if (qbxml::Trim(text).empty()) return;
    if (const std::optional<Date> date = platform::ParseDate(text)) {
        add.Set("TxnDate", *date);
    } else if (text != initial) {
        throw qbxml::Uncarriable("TxnDate", Concat("the TransactionDate \"", text, "\" is no date"));
    }
}

inline Text TodayAsText() { return platform::FormatDate(DayOf(platform::Now())); }
inline Text NowAsText() { return platform::FormatDate(platform::Now()); }

}  // namespace quillmar
