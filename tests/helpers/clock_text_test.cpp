/*
 * These tests check the clock text helpers. They cover turning a civil date and time into a day
 * number and back, formatting that number as clock text or log time, and parsing clock text as a
 * span or a moment against a given today. They also check the exact ConversionError messages for
 * bad text. Day zero is 1899-12-30, each whole day adds 1.0, and the time of day is the fraction
 * after it.
 */
#include "helpers/clock_text.h"

#include <gtest/gtest.h>

#include <string>

#include "helpers/errors.h"

namespace qn {
namespace {

// One second as a fraction of a day, since a day has 86400 seconds; for example, 90 seconds is 90
// × kSecond.
constexpr double kSecond = 1.0 / 86400.0;
constexpr ClockKind kSpan = ClockKind::Span;
constexpr ClockKind kMoment = ClockKind::Moment;

// Gives the day number of a civil time, and with its defaults that of the day's midnight.
double Moment(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return EncodeDateTime(CivilTime{y, mo, d, h, mi, s, ms});
}

TEST(ClockDateTime, CalendarRoundTrip) {
    EXPECT_EQ(Moment(1899, 12, 30), 0.0);
    EXPECT_EQ(Moment(1899, 12, 31), 1.0);
    EXPECT_EQ(Moment(1900, 3, 1), 61.0);  // 1900 is no leap year
    EXPECT_EQ(Moment(2025, 3, 1), 45717.0);
    EXPECT_EQ(Moment(2000, 2, 29), 36585.0);
    // Noon adds half a day to the date's whole number.
    EXPECT_DOUBLE_EQ(Moment(2025, 3, 1, 12), 45717.5);
    // Before day zero the time of day still counts forward from midnight.
    EXPECT_DOUBLE_EQ(Moment(1899, 12, 29, 6), -1.25);

    // The samples cover day zero, a leap day's last millisecond, a time before day zero, an
    // earlier century and year 9999, so decoding must undo encoding across the sign change and at
    // both ends.
    const CivilTime samples[] = {
        {2025, 3, 1, 8, 5, 3, 7},   {1899, 12, 30, 0, 0, 0, 0},   {2024, 2, 29, 23, 59, 59, 999},
        {1899, 12, 29, 6, 0, 0, 0}, {1850, 7, 4, 13, 14, 15, 16}, {9999, 12, 31, 23, 59, 59, 0},
    };
    for (const CivilTime& t : samples) {
        const CivilTime back = DecodeDateTime(EncodeDateTime(t));
        EXPECT_EQ(back.Year, t.Year);
        EXPECT_EQ(back.Month, t.Month);
        EXPECT_EQ(back.Day, t.Day);
        EXPECT_EQ(back.Hour, t.Hour);
        EXPECT_EQ(back.Minute, t.Minute);
        EXPECT_EQ(back.Second, t.Second);
        // The sample's date goes into the failure message to tell which one failed.
        EXPECT_EQ(back.Millisecond, t.Millisecond) << t.Year << "-" << t.Month << "-" << t.Day;
    }
}

TEST(ClockFormat, KindsAndFields) {
    // The cases show fields printed without zero padding, the time ahead of the date joined by
    // "-", and ":" separating the date's fields.
    const double sample = Moment(2025, 3, 1, 8, 5, 3, 7);
    struct Case {
        double time;
        ClockPart part;
        const char* expected;
    };
    const Case cases[] = {
        {0.0, ClockPart::Both, "0:0:0:0-1899:12:30"},
        {sample, ClockPart::Both, "8:5:3:7-2025:3:1"},
        {sample, ClockPart::Time, "8:5:3:7"},
        {sample, ClockPart::Date, "2025:3:1"},
        {Moment(2025, 12, 24, 8, 30), ClockPart::Both, "8:30:0:0-2025:12:24"},
        // a time a hair below midnight rounds to the next day's midnight, not to 24:0:0
        {Moment(2025, 3, 2) - 1e-10, ClockPart::Both, "0:0:0:0-2025:3:2"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatClock(c.time, c.part), c.expected) << c.expected;
}

TEST(ClockFormat, LogTime) {
    // Unlike FormatClock, this output pads to two digits, leaves out seconds and milliseconds, and
    // puts the day before the month.
    EXPECT_EQ(FormatLogTime(Moment(2025, 3, 1, 8, 5, 3)), "08:05, 01-03-2025");
    EXPECT_EQ(FormatLogTime(Moment(2025, 12, 24, 23, 59, 59)), "23:59, 24-12-2025");
}

TEST(ClockParse, CountdownSpans) {
    const double today = Moment(2025, 3, 1, 17, 0, 0);
    struct Case {
        const char* text;
        ClockKind kind;
        double expected;
    };
    // Fields count from the right: one field is seconds, two are minutes and seconds, three add
    // hours. Any of ".", ",", "/", "-" and ":" separates them, so "2.10,5" is 2×3600+10×60+5 =
    // 7805 seconds. In "65545", 65545 − 65536 leaves 9.
    const Case cases[] = {
        {"45", kSpan, 45 * kSecond},
        {"1:30", kSpan, 90 * kSecond},
        {"1:00:00", kSpan, 3600 * kSecond},
        {"2.10,5", kSpan, (2 * 3600 + 10 * 60 + 5) * kSecond},
        {"23/59-59", kSpan, (23 * 3600 + 59 * 60 + 59) * kSecond},
        {"", kSpan, 0.0},
        {"::", kSpan, 0.0},              // no field
        {"1:2:3:4", kSpan, 0.0},         // more than three fields
        {"1::30", kSpan, 90 * kSecond},  // empty pieces between delimiters are no fields
        {"65545", kSpan, 9 * kSecond},   // a field keeps its low 16 bits
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ParseClock(c.text, c.kind, today), c.expected) << c.text;
}

TEST(ClockParse, Moments) {
    // Each expected moment takes today's date but none of its 17:45:12.500 time, so "8:30:00"
    // gives 08:30 on 2025-03-01.
    const double today = Moment(2025, 3, 1, 17, 45, 12, 500);
    struct Case {
        const char* text;
        ClockKind kind;
        double expected;
    };
    const Case cases[] = {
        {"8:30:00", kMoment, Moment(2025, 3, 1, 8, 30)},
        {"23.59.59", kMoment, Moment(2025, 3, 1, 23, 59, 59)},
        {"8:30:00-2025/12/24", kMoment, Moment(2025, 12, 24, 8, 30)},
        {"0:0:0-2024/2/29", kMoment, Moment(2024, 2, 29)},
        // a date is read only when the text holds both "/" and "-"
        {"8:30:00-2025-12-24", kMoment, Moment(2025, 3, 1, 8, 30)},
        {"8:30:00/2025/12/24", kMoment, Moment(2025, 3, 1, 8, 30)},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ParseClock(c.text, c.kind, today), c.expected) << c.text;
}

TEST(ClockParse, BadTextsThrowConversionErrors) {
    const double today = Moment(2025, 3, 1);
    struct Case {
        const char* text;
        ClockKind kind;
        const char* message;
    };
    // The cases show spans checked field by field, so "90" alone is a second over 59. A moment
    // needs all three time fields, and a date needs year, month and day. A day is checked against
    // its month's length, and 2025 has no 29 February.
    const Case cases[] = {
        {"90", kSpan, "\"90\" is not a valid second in the clock text \"90\""},
        {"24:00:00", kSpan, "\"24\" is not a valid hour in the clock text \"24:00:00\""},
        {"1:60", kSpan, "\"60\" is not a valid second in the clock text \"1:60\""},
        {"60:00", kSpan, "\"60\" is not a valid minute in the clock text \"60:00\""},
        {"1 :30", kSpan, "\"1 \" is an invalid integer"},
        {"x:30:00", kMoment, "\"x\" is an invalid integer"},
        {"8:30", kMoment, "The clock text \"8:30\" has no second"},
        {"", kMoment, "The clock text \"\" has no hour"},
        {"25:00:00", kMoment, "\"25\" is not a valid hour in the clock text \"25:00:00\""},
        {"8:30:00-2025/2/29", kMoment, "\"29\" is not a valid day in the clock text \"8:30:00-2025/2/29\""},
        {"8:30:00-2025/13/1", kMoment, "\"13\" is not a valid month in the clock text \"8:30:00-2025/13/1\""},
        {"8:30:00-0/1/1", kMoment, "\"0\" is not a valid year in the clock text \"8:30:00-0/1/1\""},
        {"8:30:00-2025/12", kMoment, "The clock text \"8:30:00-2025/12\" has no day"},
    };
    for (const Case& c : cases) {
        try {
            ParseClock(c.text, c.kind, today);
            // Reaching this line means ParseClock returned without throwing.
            ADD_FAILURE() << "no error for '" << c.text << "'";
        } catch (const ConversionError& e) {
            // The message must match exactly, quoting the bad field and then the whole text.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace qn
