#pragma once
// One OSC message as a value, and its binary form: strings NUL-terminated and padded with NULs to
// a multiple of four bytes, numbers big-endian, floats as their IEEE bits. Pure byte work: nothing
// here knows of sockets, of the program's state or of what an address means.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qn {

// The data of a blob argument ("b"): its bytes, without the size word and the padding.
struct OscBlob {
    std::string Bytes;
    bool operator==(const OscBlob&) const = default;
};
// The 64-bit time tag of a "t" argument, as its bits.
struct OscTimeTag {
    uint64_t Bits = 0;
    bool operator==(const OscTimeTag&) const = default;
};

// One argument: "i" int32, "f" float, "s" string, "b" blob, "h" int64, "d" double, "t" time tag.
using OscArgument = std::variant<int32_t, float, std::string, OscBlob, int64_t, double, OscTimeTag>;

struct OscMessage {
    std::string Address;
    // The type-tag string as it goes out, comma included: ",fi" for a float and an int, "," for
    // no arguments, empty for the address alone (no type-tag string at all).
    std::string TypeTags;
    // The arguments in order. They are written as they are, whatever TypeTags says: a tag without
    // data (T, F, N, I, or a letter the sender keeps as typed) has no argument here.
    std::vector<OscArgument> Arguments;
    bool operator==(const OscMessage&) const = default;
};

// The binary form of the message.
std::string Encode(const OscMessage& message);
// The same into out, which is emptied first and keeps its storage: a long run of messages encoded
// into the same string costs no allocation per message.
void EncodeInto(const OscMessage& message, std::string& out);

// Reads one binary message. Nothing when the bytes are not one: no NUL-terminated address, or a
// type-tag string that does not begin with ",", or an argument that runs past the end. Bytes that
// follow the last argument, and what the padding holds, are not looked at. Data is read for the
// tags i, f, s, b, h, d and t; any other letter stays in TypeTags and takes no bytes. Which
// addresses count is the caller's business (the console answers its node command as "node").
std::optional<OscMessage> Decode(std::string_view bytes);

}  // namespace qn
