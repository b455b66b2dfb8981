// The binary form of one OSC message, byte for byte, without a socket: padding, byte order, float
// bits, and what the decoder refuses.
#include "osc/packet.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "support/fake_mixer.h"

namespace qn::test {
namespace {

using namespace std::string_literals;

OscMessage Message(std::string address, std::string typeTags, std::vector<OscArgument> arguments = {}) {
    return OscMessage{std::move(address), std::move(typeTags), std::move(arguments)};
}

// Each case reads both ways: the message encodes to the bytes, and the bytes decode to the message.
TEST(OscPacket, EncodesAndDecodesEachKindOfArgument) {
    struct Case {
        const char* label;
        OscMessage message;
        std::string bytes;
    } cases[] = {
        // Strings end with 1 to 4 NULs, so that every piece is a multiple of four bytes long.
        {"empty address", Message("", ""), "\0\0\0\0"s},
        {"three letters", Message("abc", ""), "abc\0"s},
        {"four letters", Message("abcd", ""), "abcd\0\0\0\0"s},
        {"address alone", Message("/info", ""), "/info\0\0\0"s},
        {"sixteen letters", Message(std::string(16, 'x'), ""), std::string(16, 'x') + "\0\0\0\0"s},
        {"no arguments", Message("/info", ","), "/info\0\0\0,\0\0\0"s},
        {"int", Message("/ch/01/mix/on", ",i", {int32_t{0x01020304}}),
         OscString("/ch/01/mix/on") + ",i\0\0\x01\x02\x03\x04"s},
        {"negative int", Message("/-stat/selidx", ",i", {int32_t{-3}}), OscInt("/-stat/selidx", -3)},
        {"float", Message("/ch/01/mix/fader", ",f", {0.5f}), OscString("/ch/01/mix/fader") + ",f\0\0\x3f\0\0\0"s},
        {"smallest float", Message("/a", ",f", {std::numeric_limits<float>::denorm_min()}), "/a\0\0,f\0\0\0\0\0\x01"s},
        {"string", Message("/ch/01/config/name", ",s", {"Kick Drum"s}), OscStr("/ch/01/config/name", "Kick Drum")},
        {"empty string", Message("/a", ",s", {""s}), "/a\0\0,s\0\0\0\0\0\0"s},
        {"several", Message("/a", ",sif", {"x"s, int32_t{3}, 0.25f}),
         "/a\0\0,sif\0\0\0\0x\0\0\0\0\0\0\x03\x3e\x80\0\0"s},
        // A blob's data is padded to four bytes without a NUL of its own.
        {"blob", Message("/b", ",b", {OscBlob{"\x01\x02\x03\x04\x05"s}}),
         "/b\0\0,b\0\0\0\0\0\x05\x01\x02\x03\x04\x05\0\0\0"s},
        {"empty blob", Message("/b", ",b", {OscBlob{}}), "/b\0\0,b\0\0\0\0\0\0"s},
        {"64-bit kinds", Message("/w", ",hdt", {int64_t{-2}, 1.0, OscTimeTag{0x0102030405060708u}}),
         "/w\0\0,hdt\0\0\0\0\xff\xff\xff\xff\xff\xff\xff\xfe\x3f\xf0\0\0\0\0\0\0\x01\x02\x03\x04\x05\x06\x07\x08"s},
        // Tags that carry no data take no bytes: T, F, N, I, and letters the sender keeps as typed.
        {"tags without data", Message("/t", ",TiN", {int32_t{1}}), "/t\0\0,TiN\0\0\0\0\0\0\0\x01"s},
        // The console answers its node command without the leading slash.
        {"node answer", Message("node", ",s", {"/ch/01/mix ON"s}), "node\0\0\0\0,s\0\0/ch/01/mix ON\0\0\0"s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Hex(Encode(c.message)), Hex(c.bytes)) << c.label;
        const auto decoded = Decode(c.bytes);
        ASSERT_TRUE(decoded.has_value()) << c.label;
        EXPECT_EQ(*decoded, c.message) << c.label;
    }
}

TEST(OscPacket, FloatBitsGoOutAsTheyAre) {
    // Every float is written as its IEEE bits; the engine keeps NaN and infinity off the wire itself.
    const float nan = std::bit_cast<float>(0x7fc00001u);
    EXPECT_EQ(Hex(Encode(Message("/a", ",ff", {nan, -std::numeric_limits<float>::infinity()}))),
              Hex("/a\0\0,ff\0\x7f\xc0\0\x01\xff\x80\0\0"s));
    const auto decoded = Decode("/a\0\0,f\0\0\x7f\xc0\0\x01"s);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(std::bit_cast<uint32_t>(std::get<float>(decoded->Arguments.at(0))), 0x7fc00001u);
    EXPECT_EQ(std::get<float>(Decode(OscFloat("/a", -0.0f))->Arguments.at(0)), 0.0f);
    EXPECT_TRUE(std::signbit(std::get<float>(Decode(OscFloat("/a", -0.0f))->Arguments.at(0))));
}

TEST(OscPacket, DecodeRefusesBytesThatAreNoMessage) {
    struct Case {
        const char* label;
        std::string bytes;
    } cases[] = {
        {"nothing", ""},
        {"address without NUL", "/info"},
        {"address padding cut short", "/info\0"s},
        {"type tags without comma", "/info\0\0\0i\0\0\0\0\0\0\x01"s},
        {"empty type-tag string", "/info\0\0\0\0\0\0\0"s},
        {"type tags without NUL", "/info\0\0\0,iii"s},
        {"int cut short", "/a\0\0,i\0\0\0\0\0"s},
        {"float missing", "/a\0\0,f\0\0"s},
        {"string without NUL", "/a\0\0,s\0\0abcd"s},
        {"string padding cut short", "/a\0\0,s\0\0abcde\0"s},
        {"blob size cut short", "/a\0\0,b\0\0\0\0"s},
        {"blob running off the end", "/a\0\0,b\0\0\0\0\0\x08\x01\x02\x03\x04"s},
        {"blob of four gigabytes", "/a\0\0,b\0\0\xff\xff\xff\xff"s},
        {"64-bit argument cut short", "/a\0\0,h\0\0\0\0\0\0\0\0\0"s},
        {"second argument missing", OscString("/a") + OscString(",ii") + "\0\0\0\x01"s},
    };
    for (const Case& c : cases) EXPECT_FALSE(Decode(c.bytes).has_value()) << c.label;
}

TEST(OscPacket, DecodeLooksNeitherAtPaddingNorAtBytesAfterTheArguments) {
    const auto decoded = Decode("/a\0x,i\0y\0\0\0\x07trailing"s);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, Message("/a", ",i", {int32_t{7}}));
}

TEST(OscPacket, EncodeIntoReusesTheStorageOfTheLastMessage) {
    std::string out = "left over from before";
    EncodeInto(Message("/ch/01/mix/fader", ",f", {0.75f}), out);
    EXPECT_EQ(Hex(out), Hex(OscFloat("/ch/01/mix/fader", 0.75f)));
    out.reserve(256);
    const char* storage = out.data();
    for (int i = 0; i < 100; ++i) {
        const std::string address = "/ch/" + std::to_string(10 + i % 32) + "/config/name";
        EncodeInto(Message(address, ",s", {"a longer channel name"s}), out);
        ASSERT_EQ(out.data(), storage);
    }
    EXPECT_EQ(Hex(out), Hex(OscStr("/ch/13/config/name", "a longer channel name")));
}

}  // namespace
}  // namespace qn::test
