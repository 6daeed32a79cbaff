/*
 * Converts between calendar fields and Automation day numbers, checking ranges on the way in and
 * out. Both directions treat whole days and time of day apart, because the fraction counts
 * forwards even when the day number is negative. DayOf makes that split for ToCalendar.
 */
#include "base/date.h"

#include <chrono>
#include <cmath>

namespace quillmar {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kDayZero = chrono::year(1899) / 12 / 30;
constexpr int kSecondsPerDay = 24 * 60 * 60;

bool IsBetween(int number, int first, int last) { return number >= first && number <= last; }
bool IsAutomationYear(int year) { return IsBetween(year, 100, 9999); }

}  // namespace

// Before day zero the days count backwards while the fraction still counts forwards: -1.25 is 29 December, 06:00.

std::optional<Date> ToDate(const CalendarTime& time) {
    if (!IsAutomationYear(time.year) || !IsBetween(time.month, 1, 12) || !IsBetween(time.day, 1, 31)) return {};
    if (!IsBetween(time.hour, 0, 23) || !IsBetween(time.minute, 0, 59) || !IsBetween(time.second, 0, 59)) return {};
    const chrono::year_month_day day = chrono::year(time.year) / time.month / time.day;
    // The range checks let 30 February through; this refuses it.
    if (!day.ok()) return {};

    const auto days = static_cast<double>((chrono::sys_days(day) - kDayZero).count());
    const double fraction = ((time.hour * 60 + time.minute) * 60 + time.second) / double{kSecondsPerDay};
    return Date{days < 0 ? days - fraction : days + fraction};
}

std::optional<CalendarTime> ToCalendar(Date date) {
    // The year 9999 ends before day 2,960,000, so nothing valid is lost, and the casts to int
    // below cannot overflow.
    constexpr double kBeyondEveryYear = 3e6;
    if (std::isnan(date.days) || std::abs(date.days) > kBeyondEveryYear) return {};

    const double days = DayOf(date).days;
    const auto seconds = static_cast<int>(std::lround(std::abs(date.days - days) * kSecondsPerDay));
    // Rounding can reach a full day: 23:59:59.6 becomes 86400 seconds, which adds one day here and
    // leaves 00:00:00 below.
    const chrono::year_month_day day = kDayZero + chrono::days(static_cast<int>(days) + seconds / kSecondsPerDay);
    if (!IsAutomationYear(static_cast<int>(day.year()))) return {};
    return CalendarTime{.year = static_cast<int>(day.year()),
                        .month = static_cast<int>(static_cast<unsigned>(day.month())),
                        .day = static_cast<int>(static_cast<unsigned>(day.day())),
                        .hour = seconds / 3600 % 24,
                        .minute = seconds / 60 % 60,
                        .second = seconds % 60};
}

// Truncates towards zero, so -1.25 belongs to day -1, not -2.
Date DayOf(Date date) { return {std::trunc(date.days)}; }

}  // namespace quillmar
