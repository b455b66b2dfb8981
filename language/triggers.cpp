#include "language/triggers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "helpers/clock_text.h"
#include "language/verb_dispatcher.h"
#include "osc/engine.h"

namespace qn {

namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// The same time of day, months calendar months later; a day that the target month lacks becomes its
// last day (31 January + 1 month = 28 or 29 February).
double AddMonths(double dateTime, int months) {
    const CivilTime t = DecodeDateTime(dateTime);
    const int total = t.Year * 12 + (t.Month - 1) + months;
    CivilTime from{t.Year, t.Month, t.Day, 0, 0, 0, 0};
    CivilTime to{total / 12, total % 12 + 1, 1, 0, 0, 0, 0};
    to.Day = std::min(t.Day, DaysInMonth(to.Year, to.Month));
    // Only whole days are added, so the time of day stays exactly as it was.
    return dateTime + (EncodeDateTime(to) - EncodeDateTime(from));
}

}  // namespace

void RescheduleTrigger(TriggerRecord& slot, double runStart) {
    constexpr double kHour = 1.0 / 24;
    constexpr double kMinute = 1.0 / (24 * 60);
    switch (slot.Repeat.Mode) {
        case RepeatMode::Yearly:
            slot.DueTime = AddMonths(slot.DueTime, 12);
            break;
        case RepeatMode::Monthly:
            slot.DueTime = AddMonths(slot.DueTime, 1);
            break;
        case RepeatMode::Weekly:
            slot.DueTime += 7;
            break;
        case RepeatMode::Daily:
            slot.DueTime += 1;
            break;
        case RepeatMode::Hourly:
            slot.DueTime += kHour;
            break;
        case RepeatMode::Minutely:
            slot.DueTime += kMinute;
            break;
        case RepeatMode::Repeat:
            slot.DueTime = runStart + ParseClock(slot.Interval, ClockKind::Span, runStart);
            break;
        case RepeatMode::Once:
            slot.DueTime = 0;
            slot.Command.clear();
            slot.Kind = TriggerKind::Trigger;
            break;
        case RepeatMode::Other:
            break;  // the due time stays, so the command runs again at every following run
    }
}

int64_t UsUntilNextTrigger(SharedState& state, double lastRun) {
    constexpr double kAgainAfterDays = 1.0 / 86400;
    bool any = false;
    double next = 0;
    for (const auto& slot : state.TriggerTable) {
        if (slot.Command.empty()) continue;
        const double due = slot.DueTime > lastRun ? slot.DueTime : lastRun + kAgainAfterDays;
        if (!any || due < next) next = due;
        any = true;
    }
    if (!any) return -1;
    const double us = std::ceil((next - state.Env.Clock.Now()) * 86400e6);
    return us > 0 ? static_cast<int64_t>(us) : 0;
}

void RunTriggers(SharedState& state) {
    const double runStart = state.Env.Clock.Now();
    for (auto& slot : state.TriggerTable) {
        if (slot.Command.empty()) continue;
        if (state.Env.Clock.Now() < slot.DueTime) continue;
        // A trigger runs like a typed command line, from a cleared pending message.
        ClearReplyText(state);
        const std::string command = slot.Command;
        try {
            RunEnglishCommand(state, command);
        } catch (...) {
            // A command that fails is moved on all the same: in the terminal, where the error ends
            // only the command, it would otherwise fail again at every step.
            RescheduleTrigger(slot, runStart);
            throw;
        }
        RescheduleTrigger(slot, runStart);
    }
}

}  // namespace qn
