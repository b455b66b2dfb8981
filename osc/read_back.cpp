#include "osc/read_back.h"

#include "osc/engine.h"
#include "osc/packet.h"

namespace qn {

std::optional<ReadValue> ReadBack(SharedState& s, const std::string& address, const AnswerRule& rule, QueryForm form) {
    const SendStatus sent =
        SendDatagram(s, Encode(OscMessage{address, form == QueryForm::Plain ? "," : "", {}}), address, address, true);
    // A look-up is no outcome of its own: what the command does with the value (or the line that
    // says none came) is.
    ++s.LookUpsHanded;
    // Without a console to ask, the not-connected line has said why nothing is known. An answer
    // that did not come leaves the slot without a kind, which no rule takes.
    if (sent == SendStatus::NotAimed) return std::nullopt;
    const AnswerValue& answer = s.Reply.Last;
    if (!AnswerFitsOrReport(s, answer, address, rule)) return std::nullopt;
    return ReadValue{answer.Int, answer.Float, answer.Value};
}

std::optional<int32_t> ReadBackInt(SharedState& s, const std::string& address, QueryForm form) {
    if (auto a = ReadBack(s, address, IntAnswer(), form)) return a->Int;
    return std::nullopt;
}

std::optional<int32_t> ReadBackIntWithin(SharedState& s, const std::string& address, IntRange range, QueryForm form) {
    if (auto a = ReadBack(s, address, IntAnswer(range.Min, range.Max), form)) return a->Int;
    return std::nullopt;
}

std::optional<float> ReadBackFloat(SharedState& s, const std::string& address, QueryForm form, float low, float high) {
    if (auto a = ReadBack(s, address, FloatAnswer(low, high), form)) return a->Float;
    return std::nullopt;
}

std::optional<std::string> ReadBackString(SharedState& s, const std::string& address) {
    if (auto a = ReadBack(s, address, StringAnswer())) return std::move(a->Text);
    return std::nullopt;
}

}  // namespace qn
