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

// "TIME": h:m:s:ms; "DATE": y:m:d; "BOTH": TIME-DATE; other kinds: empty. Kind is case-insensitive.
std::string FormatClock(double dateTime, std::string_view kind);
// mode "c": a countdown span; mode "t": a moment (today, or the date given after the time).
// today is the current date-time, used by mode "t" when the text holds no date.
// Throws ConversionError for a field that is not an integer or out of its range.
double ParseClock(std::string_view text, char mode, double today);

// "hh:nn, DD-MM-YYYY" as the log file's first line uses it.
std::string FormatLogTime(double dateTime);

}  // namespace qn
