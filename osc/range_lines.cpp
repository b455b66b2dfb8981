/*
 * Turns a template line into one numbered line, trying "###" before "##" before "#", so a longer
 * marker is replaced whole.
 */
#include "osc/range_lines.h"

namespace qn {

std::string NumberedLine(std::string_view line, int32_t number) {
    if (line.find("###") != std::string_view::npos) return ReplaceAll(line, "###", ZeroPad(number, 3));
    if (line.find("##") != std::string_view::npos) return ReplaceAll(line, "##", ZeroPad(number, 2));
    if (line.find('#') != std::string_view::npos) return ReplaceAll(line, "#", std::to_string(number));
    return std::string(line);
}

}  // namespace qn
