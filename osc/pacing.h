#pragma once
// The pause after every datagram sent. Messages sent one after the other keep to a schedule of one
// send delay apart, counted from the first of them: a message that went out late because the process
// woke up late from the pause before it, by any amount, is made up over the following pauses, each
// shortened by at most MakeUpPerPauseUs, so a long run keeps its length while no gap between two
// messages falls below the delay minus MakeUpPerPauseUs and none is longer than the delay.
#include <cstdint>

#include "state/shared_state.h"

namespace qn {

inline constexpr int64_t MakeUpPerPauseUs = 500;
// A message sent longer than this after the pause before it ended did not follow that pause
// straight away: something else ran or waited in between (a command's own pause, a fade's, the
// terminal's wait for a line), and the message starts a new schedule rather than hurrying the pauses
// after it by the time that took.
inline constexpr int64_t WorkBetweenMessagesUs = 1000;

// The pause after every datagram: SendDelay's low 16 bits, in microseconds.
int64_t PauseAfterSendUs(const SharedState& state);
// When the pause after a message ends (monotonic microseconds): its send began at startedUs and
// returned at returnedUs. The schedule counts from the start of the send (the datagram is on its way
// then; on loopback the call goes on while the receiver wakes). The pause never ends sooner than the
// delay minus MakeUpPerPauseUs after the call returned, so a send held up before its datagram left
// does not shorten the gap after it by more than that either. The message starts a new schedule
// when there is none, when its send began more than WorkBetweenMessagesUs after the last pause
// ended, or when it went out before it was due (a pause cut short).
int64_t PacedPauseEnd(SharedState& state, int64_t startedUs, int64_t returnedUs);
// The pause after a message ended at endedUs. With newSchedule (the message waited for an answer
// past the end of its pause: the wait was the console's, not a late wake-up) the next message starts
// a new schedule.
void PacedPauseEnded(SharedState& state, int64_t endedUs, bool newSchedule);
// The next message starts a new schedule: after 'delay N' and a pause command, whose time is no part
// of the schedule of the messages before them.
void RestartPacing(SharedState& state);

}  // namespace qn
