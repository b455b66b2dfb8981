#pragma once
// Recall and export of capture buffers: resend the stored lines, resend them under another address,
// or write the buffer to a tidbit file or to a snippet file.
#include <string>

#include "state/shared_state.h"

namespace qn {

// 'recall n [mode] [file or range]': the buffer word names a buffer ("0" to "9").
void RecallBuffer(SharedState& state, const std::string& buffer, const std::string& mode,
                  const std::string& fileOrRange);

}  // namespace qn
