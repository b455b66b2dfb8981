#include "parameters/reply_formatter.h"

namespace qn {

void FormatReplyValue(SharedState& state) { state.ReplyValueText.clear(); }

void FormatX32StatusText(SharedState& /*state*/, std::string& /*text*/) {}

void FormatXAirPrefsText(SharedState& /*state*/, std::string& /*text*/) {}

}  // namespace qn
