/*
 * Keeps the send schedule in Pacing: each paced message moves DueUs one delay on, and a zero DueUs
 * makes the next message start a new schedule.
 */
#include "osc/pacing.h"

#include <algorithm>

namespace qn {

int64_t PauseAfterSendUs(const SharedState& s) {
    return static_cast<int64_t>(static_cast<uint32_t>(s.SendDelay) & 0xFFFFu) * 1000;
}

int64_t PacedPauseEnd(SharedState& s, int64_t startedUs, int64_t returnedUs) {
    PacingSchedule& pacing = s.Pacing;
    const int64_t delayUs = PauseAfterSendUs(s);
    if (delayUs == 0) {
        pacing.DueUs = 0;
        return returnedUs;
    }
    int64_t dueUs = pacing.DueUs;
    if (dueUs == 0 || dueUs > startedUs || startedUs - pacing.PauseEndedUs > WorkBetweenMessagesUs) dueUs = startedUs;
    pacing.DueUs = dueUs + delayUs;
    // With a delay of 10000, DueUs 5000, and a send that started at 5300 and returned at 5400, the
    // pause ends at max(15000, 14900) = 15000.
    return std::max(dueUs + delayUs, returnedUs + delayUs - MakeUpPerPauseUs);
}

void PacedPauseEnded(SharedState& s, int64_t endedUs, bool newSchedule) {
    s.Pacing.PauseEndedUs = endedUs;
    if (newSchedule) s.Pacing.DueUs = 0;
}

void RestartPacing(SharedState& s) { s.Pacing.DueUs = 0; }

}  // namespace qn
