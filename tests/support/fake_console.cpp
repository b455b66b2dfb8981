/*
 * A fake console's byte side: builders of OSC datagrams written out by hand, a text and hex view
 * of datagrams for failure messages, and the answer table. AnswersTo is the one reader of the
 * table. It takes the address of an incoming datagram, decides whether it is a query, and gathers
 * the answers in a fixed order. The setters fill the table under the same mutex, so a test can
 * change answers while a console thread reads them.
 */
#include "support/fake_console.h"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

#include "osc/engine.h"

namespace qn::test {

namespace {

// The address of a datagram, and whether it carries no arguments (a query).
bool QueryAddress(const std::string& bytes, std::string& address) {
    // The address runs to the first NUL; without one, or without a leading '/', this is not OSC
    // and address is left as it was.
    size_t end = bytes.find('\0');
    if (bytes.empty() || bytes[0] != '/' || end == std::string::npos) return false;
    address = bytes.substr(0, end);
    // The type tag starts after the address padded to four bytes, its NUL included: "/info" has
    // end 5, so at is 8.
    size_t at = (end / 4 + 1) * 4;
    if (at >= bytes.size()) return true;                      // bare address
    return bytes.compare(at, 2, std::string(",\0", 2)) == 0;  // type tag ","
}

// v as 4 big-endian bytes, written out here so that expected datagrams do not come from the
// encoder they check.
std::string BigEndianBytes(uint32_t v) {
    const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    return std::string(bytes, 4);
}

}  // namespace

std::string OscString(const std::string& s) {
    std::string out = s;
    // Appends 1 to 4 NULs, so a string whose length is already a multiple of four still gets a
    // terminator: "/info" gains 3 and ",i" gains 2.
    out.append(4 - s.size() % 4, '\0');
    return out;
}
std::string OscInt(const std::string& a, int32_t v) {
    return OscString(a) + OscString(",i") + BigEndianBytes(static_cast<uint32_t>(v));
}
std::string OscFloat(const std::string& a, float v) {
    uint32_t bits;
    // Copies the float's IEEE bits into an integer so they can go out big-endian like an int.
    std::memcpy(&bits, &v, 4);
    return OscString(a) + OscString(",f") + BigEndianBytes(bits);
}
std::string OscStr(const std::string& a, const std::string& v) { return OscString(a) + OscString(",s") + OscString(v); }
std::string OscQuery(const std::string& a) { return OscString(a) + OscString(","); }
std::string OscBareQuery(const std::string& a) { return OscString(a); }

std::string OscText(const std::string& datagram) {
    DecodedMessage m;
    if (!DecodeOscMessage(datagram, m)) return "<bad>";
    size_t end = datagram.find('\0');
    // Uses the same padding arithmetic as QueryAddress: a datagram that ends after its padded
    // address prints as the address alone, with no type tag.
    bool bare = (end / 4 + 1) * 4 >= datagram.size();
    if (bare) return m.Address;
    std::string text = m.Address + " ," + m.Types;
    if (!m.ArgumentsText.empty()) text += " " + m.ArgumentsText;
    return text;
}

std::string EveryStringByte() {
    std::string bytes;
    // Starts at 0x01 because NUL ends an OSC string, which gives 255 bytes.
    for (int b = 0x01; b <= 0xFF; ++b) bytes += static_cast<char>(b);
    return bytes;
}

std::string EveryCarriedByte() {
    std::string bytes = EveryStringByte();
    std::erase_if(bytes, [](char c) { return c == '\n' || c == '\r' || c == '"'; });
    return bytes;
}

std::string Hex(const std::string& bytes) {
    std::string out;
    char b[4];
    for (unsigned char c : bytes) {
        std::snprintf(b, sizeof b, "%02x", c);
        if (!out.empty()) out += ' ';
        out += b;
    }
    return out;
}

void AnswerTable::AnswerInt(const std::string& a, int32_t v) { AnswerRaw(a, OscInt(a, v)); }
void AnswerTable::AnswerFloat(const std::string& a, float v) { AnswerRaw(a, OscFloat(a, v)); }
void AnswerTable::AnswerString(const std::string& a, const std::string& v) { AnswerRaw(a, OscStr(a, v)); }
void AnswerTable::AnswerRaw(const std::string& a, const std::string& bytes) {
    std::lock_guard lock(mutex_);
    // Replaces any earlier answer for the address; with EvenWithArguments false it answers queries
    // only.
    answers_[a] = {bytes, false};
}
void AnswerTable::AnswerEveryMessage(const std::string& a, const std::string& bytes) {
    std::lock_guard lock(mutex_);
    answers_[a] = {bytes, true};
}
void AnswerTable::AnswerAnyMessage(std::vector<std::string> datagrams) {
    std::lock_guard lock(mutex_);
    anyMessage_ = std::move(datagrams);
}
void AnswerTable::ClearAnswers() {
    std::lock_guard lock(mutex_);
    answers_.clear();
    anyMessage_.clear();
}

std::vector<std::string> AnswerTable::AnswersTo(const std::string& datagram) {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    std::string address;
    const bool query = QueryAddress(datagram, address);
    // Answers come in this order: the address's own answer first, then every AnyMessage datagram,
    // then the node answer.
    if (auto it = answers_.find(address); it != answers_.end() && (query || it->second.EvenWithArguments))
        out.push_back(it->second.Bytes);
    out.insert(out.end(), anyMessage_.begin(), anyMessage_.end());
    constexpr std::string_view kNode = "/node ,s ";
    if (const std::string text = OscText(datagram); answerNodes_ && text.starts_with(kNode))
        out.push_back(OscStr("node", "/" + text.substr(kNode.size()) + " 1\n"));
    return out;
}

}  // namespace qn::test
