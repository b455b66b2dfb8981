#pragma once
// Capture buffers: ten lists of OSC text lines named "0" to "9". Each captured line is a parameter
// address with the console's answer ("/ch/01/mix/fader ,f 0.75"); the store verb fills them, the
// recall verb resends or exports them.
#include <string>
#include <string_view>

#include "state/shared_state.h"

namespace qn {

// Captures every preference address of one section ("remo", "netw", "misc", "glob", "conf") of the
// current MixerFamily into the buffer, one query per address; a section the family does not have
// captures nothing.
void CapturePrefs(SharedState& state, const std::string& buffer, const std::string& section);

// Captured lines hold the console's own values: real-world values are off while a store works and
// come back as they were however it ends, an error included.
class RealWorldValuesOff {
public:
    explicit RealWorldValuesOff(SharedState& state) : switch_(state.RealWorldValues), saved_(switch_) {
        switch_ = false;
    }
    ~RealWorldValuesOff() { switch_ = saved_; }
    RealWorldValuesOff(const RealWorldValuesOff&) = delete;
    RealWorldValuesOff& operator=(const RealWorldValuesOff&) = delete;

private:
    bool& switch_;
    bool saved_;
};

}  // namespace qn
