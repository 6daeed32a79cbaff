#pragma once

#include "base/error.h"
#include "platform/platform.h"

/// Most date properties are text in the user's locale, kept as the caller spelt it.
namespace quillmar {

/// The text itself if it is a date; fails for any other, the empty one included.
inline TextView CheckedDate(TextView text) {
    Require(platform::ParseDate(text).has_value(), u"Invalid Date Format");
    return text;
}

inline Text TodayAsText() { return platform::FormatDate(DayOf(platform::Now())); }
inline Text NowAsText() { return platform::FormatDate(platform::Now()); }

}  // namespace quillmar
