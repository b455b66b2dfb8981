/*
 * Keeps sixteen status-bar part slots, each filled on its first Set, and turns one record into a
 * paint plan. Set fills or overwrites a slot, SetBlink works only on a slot already set, TickBlink
 * flips every blinking record, and PlanStatusPaint reads the record's current blink state to hide
 * its text or swap its colours.
 */
#include "core/status_field.h"

#include <utility>

namespace vardel {

bool StatusFieldTable::Set(int part, const std::string& text, std::int64_t textColour, std::int64_t backColour,
                           int format, std::int64_t font) {
    if (part < 0 || part >= kParts) return false;
    auto& slot = slots_[static_cast<std::size_t>(part)];
    // A new record starts with blink state -1, not blinking; replacing the text and look of an
    // existing record keeps its blink mode and state.
    if (!slot) {
        slot = std::make_unique<StatusFieldRec>();
        slot->Part = part;
        slot->BlinkState = -1;
    }
    slot->Text = text;
    slot->Format = format;
    slot->TextColour = textColour;
    slot->BackColour = backColour;
    slot->Font = font;
    return true;
}

const StatusFieldRec* StatusFieldTable::Get(int part) const {
    if (part < 0 || part >= kParts) return nullptr;
    return slots_[static_cast<std::size_t>(part)].get();
}

bool StatusFieldTable::SetBlink(int part, int mode) {
    if (part < 0 || part >= kParts || (mode != 1 && mode != 2)) return false;
    auto& slot = slots_[static_cast<std::size_t>(part)];
    if (!slot) return false;
    slot->BlinkMode = mode;
    // Blinking starts at state 0, so the next TickBlink moves it to 1, the phase that hides or
    // swaps.
    slot->BlinkState = 0;
    return true;
}

bool StatusFieldTable::TickBlink() {
    bool any = false;
    for (auto& slot : slots_) {
        if (slot && slot->BlinkState != -1) {
            slot->BlinkState = slot->BlinkState == 0 ? 1 : 0;
            any = true;
        }
    }
    return any;
}

StatusPaint PlanStatusPaint(const StatusFieldRec& rec, Rect item) {
    StatusPaint paint;
    paint.Area = item;
    // Only part 0 loses a pixel on the left; every part loses 3 on the right. Example: item 0..100
    // gives area 1..97 for part 0 and text area 3..95.
    if (rec.Part == 0) paint.Area.Left += 1;
    paint.Area.Right -= 3;
    paint.TextColour = rec.TextColour;
    paint.BackColour = rec.BackColour;
    if (rec.BlinkState != -1 && rec.BlinkState == 1) {
        if (rec.BlinkMode == 2) std::swap(paint.TextColour, paint.BackColour);
        if (rec.BlinkMode == 1) paint.DrawText = false;
    }
    // Transparency follows the record's own back colour, swapped or not.
    paint.Fill = rec.BackColour != kTransparent;
    paint.TextArea = paint.Area;
    paint.TextArea.Left += 2;
    paint.TextArea.Right -= 2;
    paint.Format = rec.Format;
    paint.Font = rec.Font;
    return paint;
}

}  // namespace vardel
