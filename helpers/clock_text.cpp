/*
 * Converts between date-time values and calendar fields, formats them for triggers and the log,
 * and parses clock texts into spans or moments. Encoding and decoding go through day counts from
 * 1970-01-01, shifted by kDayZero. ParseClock splits the text with ClockFields, reads each field
 * as an integer kept to 16 bits, and range-checks every field before encoding it. A missing or
 * out-of-range moment field throws ConversionError.
 */
#include "helpers/clock_text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "helpers/conversions.h"
#include "helpers/errors.h"
#include "helpers/words.h"

namespace qn {

namespace {

constexpr int64_t kMsPerDay = 86400000;
// Day number of 1899-12-30 counted from 1970-01-01: the date-time value 0.
constexpr int64_t kDayZero = -25569;
// Beyond this many days from day zero no calendar date is computed.
constexpr double kMaxDays = 1.0e9;

constexpr std::string_view kClockDelimiters = ",-./:";

// Days from 1970-01-01 to y-m-d in the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // January and February count as months 13 and 14 of the year before, so a leap day falls at
    // that year's end. For 1970-01-01: y 1969, era 4, yoe 369, doy 306, doe 135080, and 584388 +
    // 135080 - 719468 gives 0.
    y -= m <= 2 ? 1 : 0;
    // Eras are 400 years of 146097 days; subtracting 399 makes the division round down for
    // negative years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil: z is shifted so that day 0 is 0000-03-01, the start of a
// March-based era.
void CivilFromDays(int64_t z, CivilTime& t) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // The computed year starts in March, so January and February belong to the next calendar year.
    t.Year = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    t.Month = static_cast<int>(m);
    t.Day = static_cast<int>(d);
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must be 1 to 12, since it indexes the table directly.
    return (m == 2 && IsLeapYear(y)) ? 29 : kDays[static_cast<size_t>(m - 1)];
}

// The non-empty pieces of text between clock delimiters.
std::vector<std::string_view> ClockFields(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    // Adjacent or trailing delimiters give no empty field, so "1::2" gives "1" and "2". The loop
    // ends once start passes the text's end.
    while (start <= text.size()) {
        size_t end = text.find_first_of(kClockDelimiters, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

// A field read as an integer, keeping its low 16 bits.
int FieldValue(std::string_view field) {
    // StrictInt throws on a non-integer. The cut to 16 bits turns -1 into 65535, which CheckRange
    // rejects, and 65536 into 0.
    return static_cast<int>(static_cast<uint16_t>(static_cast<uint32_t>(StrictInt(field))));
}

void CheckRange(std::string_view text, std::string_view what, int value, int lo, int hi) {
    if (value < lo || value > hi)
        throw ConversionError("\"" + std::to_string(value) + "\" is not a valid " + std::string(what) +
                              " in the clock text \"" + std::string(text) + "\"");
}

// Field number n (from 1) of a moment text; the text must have it.
int RequiredField(std::string_view text, const std::vector<std::string_view>& fields, size_t n, std::string_view what) {
    // n counts from 1, so field 3 is fields[2].
    if (n > fields.size())
        throw ConversionError("The clock text \"" + std::string(text) + "\" has no " + std::string(what));
    return FieldValue(fields[n - 1]);
}

double TimeOfDay(int hour, int minute, int second, int millisecond) {
    // The sum is done in 64 bits. For 12:00:00, 43200000 / 86400000 gives 0.5.
    const int64_t ms = int64_t{hour} * 3600000 + int64_t{minute} * 60000 + int64_t{second} * 1000 + millisecond;
    return static_cast<double>(ms) / static_cast<double>(kMsPerDay);
}

}  // namespace

double EncodeDateTime(const CivilTime& t) {
    // 1899-12-30 gives DaysFromCivil -25569, and subtracting kDayZero leaves day 0.
    const double day = static_cast<double>(DaysFromCivil(t.Year, t.Month, t.Day) - kDayZero);
    const double time = TimeOfDay(t.Hour, t.Minute, t.Second, t.Millisecond);
    // Before day zero the fraction still counts forward from midnight, so it carries the day's sign.
    return day < 0 ? day - time : day + time;
}

CivilTime DecodeDateTime(double dateTime) {
    CivilTime t;
    // A non-finite value, or one beyond 1e9 days, decodes as the default CivilTime, 1899-12-30
    // 00:00.
    if (!std::isfinite(dateTime) || std::fabs(dateTime) > kMaxDays) return t;
    int64_t day = 0;
    int64_t ms = 0;
    if (dateTime >= 0) {
        // Rounding is to whole milliseconds. 0.999999999 gives a total of 86400000, which is day 1
        // at 0 ms.
        const int64_t total = std::llround(dateTime * static_cast<double>(kMsPerDay));
        day = total / kMsPerDay;
        ms = total % kMsPerDay;
    } else {
        // For a negative value the integer part is the day and the fraction's magnitude is the
        // time. -1.25 is day -1 at 21600000 ms, which is 06:00.
        const double whole = std::trunc(dateTime);
        day = static_cast<int64_t>(whole);
        ms = std::llround((whole - dateTime) * static_cast<double>(kMsPerDay));
        // A fraction that rounds to a full day belongs to midnight of the day further back. For
        // -1.9999999999, day -1 becomes day -2 at 0 ms.
        if (ms >= kMsPerDay) {
            day -= 1;
            ms = 0;
        }
    }
    CivilFromDays(day + kDayZero, t);
    t.Hour = static_cast<int>(ms / 3600000);
    t.Minute = static_cast<int>(ms / 60000 % 60);
    t.Second = static_cast<int>(ms / 1000 % 60);
    t.Millisecond = static_cast<int>(ms % 1000);
    return t;
}

std::string FormatClock(double dateTime, ClockPart part) {
    const CivilTime t = DecodeDateTime(dateTime);
    // Fields are unpadded, so 0.5 writes the time as "12:0:0:0".
    const std::string time = std::to_string(t.Hour) + ":" + std::to_string(t.Minute) + ":" + std::to_string(t.Second) +
                             ":" + std::to_string(t.Millisecond);
    const std::string date = std::to_string(t.Year) + ":" + std::to_string(t.Month) + ":" + std::to_string(t.Day);
    switch (part) {
        case ClockPart::Time:
            return time;
        case ClockPart::Date:
            return date;
        case ClockPart::Both:
            break;
    }
    return time + "-" + date;
}

namespace {

// A countdown's span: h:m:s, m:s or s; no field or more than three is 0.
double ParseSpan(std::string_view text, const std::vector<std::string_view>& fields) {
    // An empty or over-long span gives 0 without any range check.
    if (fields.empty() || fields.size() > 3) return 0.0;
    int hour = 0, minute = 0, second = 0;
    // Fewer fields fill from the seconds end, so "5:30" is 5 minutes 30 seconds.
    if (fields.size() == 1) {
        second = FieldValue(fields[0]);
    } else if (fields.size() == 2) {
        minute = FieldValue(fields[0]);
        second = FieldValue(fields[1]);
    } else {
        hour = FieldValue(fields[0]);
        minute = FieldValue(fields[1]);
        second = FieldValue(fields[2]);
    }
    CheckRange(text, "hour", hour, 0, 23);
    CheckRange(text, "minute", minute, 0, 59);
    CheckRange(text, "second", second, 0, 59);
    return TimeOfDay(hour, minute, second, 0);
}

// A trigger's moment: h:m:s today, or on the date y/m/d given after a "-".
double ParseMoment(std::string_view text, const std::vector<std::string_view>& fields, double today) {
    // Starts from today so that, without a date part, only the time of day is replaced.
    CivilTime moment = DecodeDateTime(today);
    moment.Hour = RequiredField(text, fields, 1, "hour");
    moment.Minute = RequiredField(text, fields, 2, "minute");
    moment.Second = RequiredField(text, fields, 3, "second");
    moment.Millisecond = 0;
    CheckRange(text, "hour", moment.Hour, 0, 23);
    CheckRange(text, "minute", moment.Minute, 0, 59);
    CheckRange(text, "second", moment.Second, 0, 59);
    // A date is read only when the text holds both '/' and '-'. Fields 4 to 6 count across the
    // whole text, so "1:2:3-4/5/6" gives year 4, month 5, day 6.
    if (text.find('/') != std::string_view::npos && text.find('-') != std::string_view::npos) {
        moment.Year = RequiredField(text, fields, 4, "year");
        moment.Month = RequiredField(text, fields, 5, "month");
        moment.Day = RequiredField(text, fields, 6, "day");
        CheckRange(text, "year", moment.Year, 1, 9999);
        CheckRange(text, "month", moment.Month, 1, 12);
        // The day is checked against the month's length, so February 29 passes only in leap years.
        CheckRange(text, "day", moment.Day, 1, DaysInMonth(moment.Year, moment.Month));
    }
    return EncodeDateTime(moment);
}

}  // namespace

double ParseClock(std::string_view text, ClockKind kind, double today) {
    const std::vector<std::string_view> fields = ClockFields(text);
    // A span ignores today.
    return kind == ClockKind::Span ? ParseSpan(text, fields) : ParseMoment(text, fields, today);
}

std::string FormatLogTime(double dateTime) {
    const CivilTime t = DecodeDateTime(dateTime);
    // Fields are padded to two digits and the year to four.
    return ZeroPad(t.Hour, 2) + ":" + ZeroPad(t.Minute, 2) + ", " + ZeroPad(t.Day, 2) + "-" + ZeroPad(t.Month, 2) +
           "-" + ZeroPad(t.Year, 4);
}

}  // namespace qn
