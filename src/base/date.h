#pragma once

#include <optional>

namespace quillmar {

/// An Automation date: days since 30 December 1899, with the time of day as the fraction. It knows no time zone.
struct Date {
    double days = 0;
};

/// A date as calendar and clock show it.
struct CalendarTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// The date, or nothing if there is no such moment in the years 100 to 9999.
std::optional<Date> ToDate(const CalendarTime& time);

/// The date to the nearest second, or nothing if it lies outside the years 100 to 9999.
std::optional<CalendarTime> ToCalendar(Date date);

/// The date without its time of day.
Date DayOf(Date date);

}  // namespace quillmar
