#pragma once
// The source parsers of the X32 routing handler. Each reads its words from its own rewritten copy
// of the lower-cased routing sentence and gives the value they name within the choices of the
// parameter it sets. When none is named it has said why (the refusal line of a block, source or
// number the console does not offer there, or "Incorrect value") and gives nothing: the handler then
// sends nothing.
#include <cstdint>
#include <optional>
#include <string>

#include "parameters/message_hand_on.h"
#include "state/shared_state.h"

namespace qn {

// The X32 routing commands: one message left ready for the object stage; the outputs' own settings
// are sent by DoX32OutputSettings.
void DoX32Routing(SharedState& state, PendingMessage& message, const MessageOwner& handOn, const std::string& sentence);

// The routing blocks that take an 8-channel (or, for the XLR outputs, 4-channel) block as their
// source. The input and playback blocks choose among 24 (the local, AES50 and card blocks, then
// the user inputs), the AES50, card and XLR output blocks among 36 (also the outputs, P16, aux,
// user outputs and user inputs).
enum class BlockList : uint8_t { Input, Playback, Aes50, Card, XlrOdd, XlrEven };

// Word 5: the block that feeds an input, playback, AES50 or card block.
std::optional<int32_t> ParseRoutingBlockSource(SharedState& state, PendingMessage& message, const std::string& sentence,
                                               BlockList list);
// Word 5: the first four channels of a block, for XLR outputs 1-4 and 9-12.
std::optional<int32_t> ParseXlrOutSourceOdd(SharedState& state, PendingMessage& message, const std::string& sentence);
// Word 5: the last four channels of a block, for XLR outputs 5-8 and 13-16.
std::optional<int32_t> ParseXlrOutSourceEven(SharedState& state, PendingMessage& message, const std::string& sentence);
// Word 4: the AUX IN remap (0..15); nothing when no entry matches.
std::optional<int32_t> ParseAuxInRemap(const std::string& sentence);
// Words 6 and 7: the source kind and number of a user input (0..168) or user output (0..208).
std::optional<int32_t> ParseUserRoutingSource(SharedState& state, PendingMessage& message, const std::string& sentence,
                                              bool userOutput);

}  // namespace qn
