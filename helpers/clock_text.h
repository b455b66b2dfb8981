#pragma once
// Clock texts of scheduled triggers against date-time values (days since 1899-12-30, time of day as
// the fraction). Fields of a clock text are separated by any of ", - . / :".
#include <string>
#include <string_view>

namespace qn {

struct CivilTime {
    int Year = 1899, Month = 12, Day = 30;
    int Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
};

// Date-time <-> calendar fields (proleptic Gregorian calendar).
double EncodeDateTime(const CivilTime& t);
CivilTime DecodeDateTime(double dateTime);

// What FormatClock writes of a date-time.
enum class ClockPart { Time, Date, Both };
// Time: h:m:s:ms; Date: y:m:d; Both: the time, "-", the date.
std::string FormatClock(double dateTime, ClockPart part);

// What a clock text gives: a span (a countdown's h:m:s) or a moment (a trigger's time of day).
enum class ClockKind { Span, Moment };
// A span: up to three fields, h:m:s, m:s or s; no field or more than three is 0. A moment: today at
// the time given, or on the date given after it. today is the current date-time.
// Throws ConversionError for a field that is not an integer or out of its range.
double ParseClock(std::string_view text, ClockKind kind, double today);

// "hh:nn, DD-MM-YYYY" as the log file's first line uses it.
std::string FormatLogTime(double dateTime);

}  // namespace qn
