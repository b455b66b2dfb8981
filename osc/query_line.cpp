#include "osc/query_line.h"

#include "osc/answer_check.h"
#include "osc/engine.h"
#include "osc/osc_text.h"

namespace qn {

std::string QueryLine(SharedState& s, const std::string& command, const AnswerRule& rule) {
    PendingMessage query;
    if (!ParseOscText(query, command)) return "";
    return QueryLine(s, query, rule);
}

std::string QueryLine(SharedState& s, PendingMessage& query, const AnswerRule& rule) {
    const std::string address = query.Address;
    s.Reply.Text.clear();
    s.Reply.Answered = false;
    s.Reply.Unwritable.clear();
    SendOscMessage(s, query);
    // Only an answer is kept, and only one the text form reads back as the same message: values of
    // the kinds it writes (integers, floats, strings; NaN and infinity are no answer at all).
    const AnswerValue& answer = s.Reply.Last;
    const bool readsBack = !answer.Types.empty() && answer.Types.find_first_not_of("ifs") == std::string::npos;
    if (!s.Reply.Answered || !readsBack) {
        // A query that never left has said why (no console, or the send refused).
        if (s.MessageLeft) ReportNoAnswer(s, address);
        return "";
    }
    if (!s.Reply.Unwritable.empty()) {
        // The text form has no way to write that byte inside a string: read back, the line would
        // give another string (or another line). It is left out rather than stored wrong.
        Refuse(s, "Error: The answer for " + answer.Address + " holds " + s.Reply.Unwritable +
                      "; the line is left out");
        return "";
    }
    if (!AnswerFitsOrReport(s, answer, address, rule)) return "";
    return AnswerLine(answer.Address, answer.Types, s.Reply.Text);
}

}  // namespace qn
