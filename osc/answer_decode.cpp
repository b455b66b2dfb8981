#include "osc/answer_decode.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "helpers/conversions.h"
#include "helpers/words.h"
#include "osc/osc_text.h"
#include "osc/packet.h"

namespace qn {

namespace {

bool IsNodeAddress(std::string_view address) { return address == "node" || address == "/node"; }

}  // namespace

std::string ShownAnswerLine(const DecodedMessage& reply) {
    return AnswerLine(reply.Address, reply.Types, reply.ArgumentsText);
}

bool DecodeOscMessage(const std::string& bytes, DecodedMessage& out) {
    out = DecodedMessage{};
    std::optional<OscMessage> message = Decode(bytes);
    // OSC addresses begin with "/"; the console answers its node command as "node".
    if (!message || (!StartsWith(message->Address, "/") && message->Address != "node")) return false;
    out.Address = std::move(message->Address);
    if (!message->TypeTags.empty()) out.Types = message->TypeTags.substr(1);
    for (OscArgument& argument : message->Arguments) {
        std::string text;
        if (const auto* i = std::get_if<int32_t>(&argument)) {
            if (!out.HasInt) {
                out.FirstInt = *i;
                out.HasInt = true;
            }
            text = std::to_string(*i);
        } else if (const auto* f = std::get_if<float>(&argument)) {
            if (!out.HasFloat) {
                out.FirstFloat = *f;
                out.HasFloat = true;
            }
            if (!std::isfinite(*f)) out.FloatsFinite = false;
            text = FloatText(*f);
        } else if (auto* v = std::get_if<std::string>(&argument)) {
            // The line feed that ends a node answer is no part of the node's values.
            if (IsNodeAddress(out.Address))
                while (!v->empty() && v->back() == '\n') v->pop_back();
            if (out.Unwritable.empty()) out.Unwritable = UnwritableIn(*v);
            if (!out.HasString) {
                out.FirstString = *v;
                out.HasString = true;
            }
            text = OscStringText(*v);
        } else {
            continue;  // blobs and 64-bit values are read past; no line shows them
        }
        if (!out.ArgumentsText.empty()) out.ArgumentsText += ' ';
        out.ArgumentsText += text;
    }
    return true;
}

}  // namespace qn
