#pragma once
// Capture buffers: ten lists of OSC text lines named "0" to "9". Each captured line is a parameter
// address with the console's answer ("/ch/01/mix/fader ,f 0.75"); the store verb fills them, the
// recall verb resends or exports them.
#include <string>
#include <string_view>

#include "state/shared_state.h"

namespace qn {

// 'store n subject [range or file]': fills buffer n (the word names a buffer) with the subject's
// lines; an empty subject empties it.
void StoreBuffer(SharedState& state, const std::string& buffer, const std::string& subject, const std::string& extra);

// Captures every preference address of one section ("remo", "netw", "misc", "glob", "conf") of the
// current MixerFamily into the buffer, one query per address; a section the family does not have
// captures nothing.
void CapturePrefs(SharedState& state, const std::string& buffer, const std::string& section);

// Whether the word names a capture buffer ("0" to "9"); otherwise its line is refused
// ('Error: "11" names no capture buffer: they are 0 to 9') and false returned.
bool NamesCaptureBuffer(SharedState& state, std::string_view word);

// Whether the buffer the word names holds lines; an empty one is refused with its line
// ('Error: Buffer 3 is empty') and false returned. The word must name a buffer.
bool BufferHoldsLines(SharedState& state, std::string_view word);

// What a store kept, said on one line once it is done: the buffer named by word held `before`
// lines when the store began. A store that kept nothing and already said why (a refusal, a query
// left unanswered) adds no line; one that kept nothing and said nothing is refused.
class StoreReport {
public:
    StoreReport(SharedState& state, std::string_view word);
    void Done();
    // The line of a store that emptied the buffer.
    void Emptied();

private:
    SharedState& state_;
    std::string word_;
    size_t before_;
    int troubles_;
};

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
