#include "core/status_field.h"

#include <utility>

namespace vardel {

bool StatusFieldTable::Set(int part, const std::string& text, std::int64_t text_colour,
                           std::int64_t back_colour, int format, std::int64_t font) {
  if (part < 0 || part >= kParts) return false;
  auto& slot = slots_[static_cast<std::size_t>(part)];
  if (!slot) {
    slot = std::make_unique<StatusFieldRec>();
    slot->part = part;
    slot->blink_state = -1;
  }
  slot->text = text;
  slot->format = format;
  slot->text_colour = text_colour;
  slot->back_colour = back_colour;
  slot->font = font;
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
  slot->blink_mode = mode;
  slot->blink_state = 0;
  return true;
}

bool StatusFieldTable::TickBlink() {
  bool any = false;
  for (auto& slot : slots_) {
    if (slot && slot->blink_state != -1) {
      slot->blink_state = slot->blink_state == 0 ? 1 : 0;
      any = true;
    }
  }
  return any;
}

StatusPaint PlanStatusPaint(const StatusFieldRec& rec, Rect item) {
  StatusPaint paint;
  paint.area = item;
  if (rec.part == 0) paint.area.left += 1;
  paint.area.right -= 3;
  paint.text_colour = rec.text_colour;
  paint.back_colour = rec.back_colour;
  if (rec.blink_state != -1 && rec.blink_state == 1) {
    if (rec.blink_mode == 2) std::swap(paint.text_colour, paint.back_colour);
    if (rec.blink_mode == 1) paint.draw_text = false;
  }
  // Transparency follows the record's own back colour, swapped or not.
  paint.fill = rec.back_colour != kTransparent;
  paint.text_area = paint.area;
  paint.text_area.left += 2;
  paint.text_area.right -= 2;
  paint.format = rec.format;
  paint.font = rec.font;
  return paint;
}

}  // namespace vardel
