#include "core/climatelogtime.h"

#include <cstdio>

namespace climatelog {

namespace {

// A small cursor over a field: digits and expected characters.
struct Cursor {
    std::string_view text;
    std::size_t at = 0;

    bool done() const { return at >= text.size(); }
    char peek() const { return done() ? '\0' : text[at]; }
    bool take(char c)
    {
        if (peek() != c)
            return false;
        ++at;
        return true;
    }
    void skipSpaces()
    {
        while (peek() == ' ')
            ++at;
    }
    // Between `least` and `most` digits as a number; -1 when fewer.
    int digits(int least, int most)
    {
        int value = 0, count = 0;
        while (count < most && peek() >= '0' && peek() <= '9') {
            value = value * 10 + (text[at] - '0');
            ++at;
            ++count;
        }
        return count >= least ? value : -1;
    }
};

bool isLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

// "HH:MM[:SS[.fff]]" and, for slashed dates, " AM"/" PM"; then an optional
// "Z" or offset, which is read and not applied. -1 when malformed.
int readClock(Cursor &cursor, bool allowMeridiem)
{
    int hour = cursor.digits(1, 2);
    if (hour < 0 || !cursor.take(':'))
        return -1;
    const int minute = cursor.digits(2, 2);
    if (minute < 0)
        return -1;
    int second = 0;
    if (cursor.take(':')) {
        second = cursor.digits(2, 2);
        if (second < 0)
            return -1;
        if (cursor.take('.') || cursor.take(','))
            if (cursor.digits(1, 9) < 0)
                return -1;
    }
    cursor.skipSpaces();
    if (allowMeridiem &&
        (cursor.peek() == 'A' || cursor.peek() == 'P' || cursor.peek() == 'a' || cursor.peek() == 'p')) {
        const bool pm = cursor.peek() == 'P' || cursor.peek() == 'p';
        ++cursor.at;
        if (!cursor.take('M') && !cursor.take('m'))
            return -1;
        if (hour < 1 || hour > 12)
            return -1;
        hour = hour % 12 + (pm ? 12 : 0);
    }
    if (cursor.take('Z') || cursor.take('z')) {
    } else if (cursor.peek() == '+' || cursor.peek() == '-') {
        ++cursor.at;
        if (cursor.digits(2, 2) < 0)
            return -1;
        cursor.take(':');
        cursor.digits(2, 2);
    }
    cursor.skipSpaces();
    if (!cursor.done() || hour > 23 || minute > 59 || second > 60)
        return -1;
    return hour * 3600 + minute * 60 + (second == 60 ? 59 : second);
}

} // namespace

std::optional<TimeParts> readTime(std::string_view field)
{
    Cursor cursor{field};
    cursor.skipSpaces();
    TimeParts parts;
    const std::size_t start = cursor.at;
    const int a = cursor.digits(1, 4);
    if (a < 0)
        return std::nullopt;
    const bool iso = cursor.at - start == 4 && cursor.peek() == '-';
    if (iso) {
        cursor.take('-');
        parts.year = a;
        parts.first = cursor.digits(1, 2);
        if (parts.first < 0 || !cursor.take('-'))
            return std::nullopt;
        parts.second = cursor.digits(1, 2);
        if (parts.second < 0)
            return std::nullopt;
    } else {
        const char mark = cursor.peek();
        if ((mark != '/' && mark != '.') || a > 31)
            return std::nullopt;
        ++cursor.at;
        parts.first = a;
        parts.second = cursor.digits(1, 2);
        if (parts.second < 0 || !cursor.take(mark))
            return std::nullopt;
        const std::size_t yearStart = cursor.at;
        parts.year = cursor.digits(2, 4);
        if (parts.year < 0 || cursor.at - yearStart == 3)
            return std::nullopt;
        if (cursor.at - yearStart == 2)
            parts.year += 2000;
        parts.slashed = mark == '/';
        parts.dayFirst = mark == '.';
    }
    if (cursor.take('T') || cursor.take(' ')) {
        cursor.skipSpaces();
        parts.secondOfDay = readClock(cursor, !iso);
        if (parts.secondOfDay < 0)
            return std::nullopt;
    } else {
        cursor.skipSpaces();
        if (!cursor.done())
            return std::nullopt;
    }
    if (parts.first < 1 || parts.second < 1 || parts.first > 31 || parts.second > 31)
        return std::nullopt;
    if (!parts.slashed && !secondsOf(parts, DateOrder::MonthFirst))
        return std::nullopt;
    return parts;
}

std::optional<std::int64_t> secondsOf(const TimeParts &parts, DateOrder order)
{
    const bool dayFirst = parts.dayFirst || (parts.slashed && order == DateOrder::DayFirst);
    const int month = dayFirst ? parts.second : parts.first;
    const int day = dayFirst ? parts.first : parts.second;
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(parts.year, month))
        return std::nullopt;
    return daysFromCivil(parts.year, month, day) * SecondsPerDay + parts.secondOfDay;
}

std::int64_t packTime(const TimeParts &parts)
{
    // year, first, second, second of the day and the two flags, each in
    // its own decimal places.
    return (((static_cast<std::int64_t>(parts.year) * 100 + parts.first) * 100 + parts.second) * 100000 +
            parts.secondOfDay) *
               10 +
           (parts.slashed ? 1 : 0) + (parts.dayFirst ? 2 : 0);
}

TimeParts unpackTime(std::int64_t packed)
{
    TimeParts parts;
    const int flags = static_cast<int>(packed % 10);
    packed /= 10;
    parts.slashed = flags & 1;
    parts.dayFirst = flags & 2;
    parts.secondOfDay = static_cast<int>(packed % 100000);
    packed /= 100000;
    parts.second = static_cast<int>(packed % 100);
    packed /= 100;
    parts.first = static_cast<int>(packed % 100);
    parts.year = static_cast<int>(packed / 100);
    return parts;
}

// Howard Hinnant's days-from-civil algorithm.
std::int64_t daysFromCivil(int year, int month, int day)
{
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CivilDate civilFromDays(std::int64_t days)
{
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    CivilDate date;
    date.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    date.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

CivilDate dateOf(std::int64_t seconds)
{
    std::int64_t days = seconds / SecondsPerDay;
    if (seconds % SecondsPerDay < 0)
        --days;
    return civilFromDays(days);
}

std::string formatDate(std::int64_t seconds)
{
    const CivilDate date = dateOf(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string formatDateTime(std::int64_t seconds)
{
    std::int64_t ofDay = seconds % SecondsPerDay;
    if (ofDay < 0)
        ofDay += SecondsPerDay;
    char text[16];
    std::snprintf(text, sizeof text, " %02d:%02d", static_cast<int>(ofDay / 3600), static_cast<int>(ofDay / 60 % 60));
    return formatDate(seconds) + text;
}

} // namespace climatelog
