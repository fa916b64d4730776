#pragma once
// The times of a climate log. A time is kept as seconds since 1970-01-01
// 00:00 on the log's own clock: the time as the file writes it. A "Z" or an
// offset is read but the time is not moved to another zone, so that every
// date shown is the date the log itself shows.
//
// The forms read: ISO ("2025-01-01T00:00:00.000Z", with or without seconds,
// fractions, "Z" or an offset; a space for the "T"), month-first
// "MM/DD/YY[YY] hh:mm[:ss] [AM|PM]", day-first "DD/MM/YYYY HH:MM[:SS]" and
// day-first with points ("DD.MM.YYYY HH:MM"). Whether a slashed date is
// month-first or day-first is a question for the whole file (a first number
// above 12 makes it day-first), so a slashed time is first read into its
// parts and only turned into seconds once the order is known.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace climatelog {

enum class DateOrder { MonthFirst, DayFirst };

// A time as read from a field, before the order of a slashed date is known.
struct TimeParts {
    int year = 0;
    int first = 0;  // month, or for a slashed date the first number
    int second = 0; // day, or for a slashed date the second number
    int secondOfDay = 0;
    bool slashed = false;  // the order of first and second is the file's question
    bool dayFirst = false; // a dotted date: always day-first
};

std::optional<TimeParts> readTime(std::string_view field);

// The seconds since 1970 of `parts` in `order` (used for slashed dates
// only), or nothing when the month or the day does not exist.
std::optional<std::int64_t> secondsOf(const TimeParts &parts, DateOrder order);

// A packed form of the parts that keeps their order of time for a known
// order, small enough to store in a reading until the order is decided.
std::int64_t packTime(const TimeParts &parts);
TimeParts unpackTime(std::int64_t packed);

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
std::int64_t daysFromCivil(int year, int month, int day);
struct CivilDate {
    int year = 1970;
    int month = 1;
    int day = 1;
};
CivilDate civilFromDays(std::int64_t days);
CivilDate dateOf(std::int64_t seconds);

// "2025-02-02" and "2025-02-02 14:30".
std::string formatDate(std::int64_t seconds);
std::string formatDateTime(std::int64_t seconds);

inline constexpr std::int64_t SecondsPerDay = 86400;

} // namespace climatelog
