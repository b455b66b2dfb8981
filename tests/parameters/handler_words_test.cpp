// The words of the console-wide objects (routing and outputs of both families, preferences and
// configuration, recorders, DP48, the analyser) and of the program's own settings: a word after the
// last one a command takes, or one that names nothing, is refused with one line that names it, and
// nothing is sent, not even a read-back; values with their units are read in the parameter's unit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/scales.h"
#include "state/outcome.h"
#include "support/sentence_cases.h"

namespace qn::test {
namespace {

std::string Extra(const char* word) {
    return std::string("Error: \"") + word + "\" comes after the value: a parameter takes no more words";
}

struct RefusalCase {
    const char* family;
    const char* line;
    std::string refusal;
};

void ExpectRefused(const std::vector<RefusalCase>& cases) {
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(std::string(c.family) + ": " + c.line);
        TestRig rig(c.family);
        // Every query would be answered: a refusal must not lean on a missing answer.
        rig.Mixer.AnswerInt("/-prefs/clocksource", 0);
        rig.Mixer.AnswerInt("/-prefs/remote/ioenable", 0);
        rig.Mixer.AnswerInt("/config/dp48/scope", 0);
        rig.Mixer.AnswerInt("/outputs/p16/01/iQ/speaker", 1);
        rig.Mixer.AnswerInt("/-stat/urec/etime", 0);
        rig.Run(c.line);
        EXPECT_TRUE(rig.Sent().empty());
        EXPECT_EQ(rig.Output(), std::vector<std::string>{c.refusal});
        EXPECT_EQ(rig.State.Outcomes.Count(Outcome::Refused), 1);
    }
}

TEST(HandlerWords, AWordAfterTheLastOneTakenIsRefused) {
    ExpectRefused({
        // X32 outputs: after the source, its number, its tap; after a delay's time and distance.
        {"X32", "set routing output 1-4 src mc extra", Extra("extra")},
        {"X32", "set routing output 1 src bus 5 now", Extra("now")},
        {"X32", "set routing output 3 src bus 5 tap pre now", Extra("now")},
        {"X32", "set routing output 1 delay 10 ms now", Extra("now")},
        {"X32", "set routing output 1 delay 3.43 m now", Extra("now")},
        {"X32", "get routing output 1 src now", Extra("now")},
        {"X32", "toggle routing output 1 invert on", Extra("on")},
        {"X32", "set routing p16 1 model iq8 x", Extra("x")},
        {"X32", "increase routing output 1 delay 5 ms more", Extra("more")},
        {"X32", "set routing usb left tap pre x", Extra("x")},
        // X32 blocks, user routing, the AUX IN remap.
        {"X32", "set routing input 1-8 an1-8 extra", Extra("extra")},
        {"X32", "set routing input 1-8 analog 9-16 extra", Extra("extra")},
        {"X32", "get routing input 1-8 now", Extra("now")},
        {"X32", "set routing input routswitch play x", Extra("x")},
        {"X32", "set routing xlrout 1-4 aes50 a9-12 x", Extra("x")},
        {"X32", "set routing aes50 a2 card 1-8 x", Extra("x")},
        {"X32", "set routing card 1-8 an1-8 x", Extra("x")},
        {"X32", "set routing user in 3 local 5 x", Extra("x")},
        {"X32", "set routing user in 5 off 3", Extra("3")},
        {"X32", "get routing user out 3 now", Extra("now")},
        {"X32", "set routing auxin local 1-4 x", Extra("x")},
        // X-Air routing.
        {"X-Air", "set routing p16 1 ch05 extra", Extra("extra")},
        {"X-Air", "set routing usb 2 ch01 tap post x", Extra("x")},
        {"X-Air", "set routing usb 2 tap post x", Extra("x")},
        {"X-Air", "get routing p16 1 tap now", Extra("now")},
        {"X-Air", "set routing main usb 3/4 x", Extra("x")},
        {"X-Air", "set routing main lr x", Extra("x")},
        {"X-Air", "set routing channel 3 input 5 x", Extra("x")},
        {"X-Air", "get routing channel 3 input x", Extra("x")},
        {"X-Air", "set routing fxreturn 1 3 x", Extra("x")},
        {"X-Air", "set routing aux usb 3 x", Extra("x")},
        // Preferences: a get or toggle takes the preference's words, a set its value after them.
        {"X32", "get global sync now", Extra("now")},
        {"X32", "set global sync int now", Extra("now")},
        {"X32", "set global sample rate 48 now", Extra("now")},
        {"X32", "toggle global hard mutes now", Extra("now")},
        {"X32", "set global midi rx fader on now", Extra("now")},
        {"X32", "toggle global xtouch ethernet now", Extra("now")},
        {"X32", "set global name \"FOH\" now", Extra("now")},
        {"X32", "get global name now", Extra("now")},
        {"X-Air", "set global midi din rx on now", Extra("now")},
        {"X-Air", "set global usb mode 2 now", Extra("now")},
        {"X32", "set config usb auto on extra", Extra("extra")},
        {"X32", "set config usb single extra", Extra("extra")},
        // Recorders.
        {"X32", "set usb left 3 now", Extra("now")},
        {"X32", "set usb left gain 3 now", Extra("now")},
        {"X32", "get usb left now", Extra("now")},
        {"X32", "set usb mode 32/8 x", Extra("x")},
        {"X32", "get usb remaining now", Extra("now")},
        {"X32", "set xlive state play extra", Extra("extra")},
        {"X32", "set xlive session span jump x", Extra("x")},
        {"X32", "set xlive session sample rate 44.1 x", Extra("x")},
        {"X32", "set xlive routing playback x", Extra("x")},
        {"X32", "set xlive marker 2 time 40 x", Extra("x")},
        {"X32", "increase xlive position 500 x", Extra("x")},
        {"X32", "set xlive delete session 2 x", Extra("x")},
        {"X32", "set xlive add now", Extra("now")},
        {"X32", "set xlive session 3 name \"Live\" x", Extra("x")},
        // DP48.
        {"X32", "set dp48 scope all extra", Extra("extra")},
        {"X32", "set dp48 pan on x", Extra("x")},
        {"X32", "toggle dp48 level on", Extra("on")},
        {"X32", "set dp48 assign 3 5 extra", Extra("extra")},
        {"X32", "get dp48 assign 3 5", Extra("5")},
        {"X32", "set dp48 broadcast port b x", Extra("x")},
        {"X32", "set dp48 name 3 \"Drums\" x", Extra("x")},
        // The program's own settings.
        {"X32", "set delay 10 extra", Extra("extra")},
        {"X32", "get delay now", Extra("now")},
        {"X32", "set real on now", Extra("now")},
        {"X32", "get mixer now", Extra("now")},
        {"X32", "get trigger 3 now", Extra("now")},
    });
}

TEST(HandlerWords, AWordThatNamesNothingIsNamed) {
    ExpectRefused({
        {"X32", "set routing output 1 colour red", "Error: \"colour\" is no parameter of an output"},
        {"X32", "get routing p16 2 colour", "Error: \"colour\" is no parameter of a P16 output"},
        {"X32", "get routing", "Error: A word is missing after \"routing\""},
        {"X32", "set routing xyz 1 an1-8", "Error: An X32 has no routing xyz"},
        {"X-Air", "set routing xyz 1 ch01", "Error: An X-Air has no routing xyz"},
        {"X-Air", "get routing p16 1 model", "Error: \"model\" is no parameter of a P16 output"},
        {"X-Air", "toggle routing usb 1-2 invert", "Error: \"invert\" is no parameter of a USB send"},
        {"X-Air", "set routing channel 3 source 5", "Error: \"source\" is no parameter of a channel's routing"},
        {"X32", "set dp48 xyz on", "Error: \"xyz\" is no parameter of the DP48 settings"},
        {"X32", "get dp48 xyz", "Error: \"xyz\" is no parameter of the DP48 settings"},
        {"X32", "set rta xyz 1", "Error: \"xyz\" is no parameter of the analyser"},
        {"X-Air", "get rta", "Error: The analyser has no parameters to get"},
        {"X32", "set config tape auto on", "Error: \"tape\" is no parameter of the configuration"},
        {"X32", "set config usb left on", "Error: \"left\" is no parameter of the configuration's USB player"},
        {"X32", "set usb tracks 16", "Error: \"tracks\" is no parameter of the USB recorder"},
        {"X32", "set xlive xyz", "Error: \"xyz\" is no parameter of the card recorder"},
        {"X32", "set xlive session wibble", "Error: \"wibble\" is no parameter of the card recorder's sessions"},
        {"X32", "set xlive session 3 title x", "Error: \"title\" is no parameter of a card recorder session"},
        {"X32", "set xlive marker 2 place 40", "Error: \"place\" is no parameter of a card recorder marker"},
        {"X32", "get xlive marker xyz", "Error: \"xyz\" is no parameter of the card recorder's markers"},
        {"X32", "set xlive delete nothing", "Error: \"xlive delete\" does not take \"nothing\""},
        // A unit that is no time.
        {"X32", "set routing output 1 delay 10 hz", "Error: \"10hz\" is in a unit this value does not take: it is in ms"},
        {"X32", "set xlive position 3 db", "Error: \"3db\" is in a unit this value does not take: it is in ms"},
        {"X32", "set usb left 3 hz", "Error: \"3hz\" is in a unit this value does not take: it is in dB"},
        // A step's amount that is no number steps nothing (without one it goes through the switch).
        {"X32", "increase routing output 1 delay soon", "Incorrect value"},
    });
}

float DelayUnit(float ms) { return LinToUnit(ms, 0.3f, 500.0f); }

TEST(HandlerWords, ValuesWithTheirUnitsAndAllTheirWords) {
    const std::string time = "/outputs/main/01/delay/time";
    const float gain3 = LinToUnit(3.0f, -6.0f, 24.0f);
    struct Case {
        const char* line;
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases = {
        {"set routing output 1 delay 10ms", {OscFloat(time, DelayUnit(10.0f))}},
        {"set routing output 1 delay 10 ms", {OscFloat(time, DelayUnit(10.0f))}},
        {"set routing output 1 delay 0.2 s", {OscFloat(time, DelayUnit(200.0f))}},
        {"set routing output 1 delay 1 second", {OscFloat(time, 1.0f)}},
        {"set routing output 1 delay 3.43 m", {OscFloat(time, DelayUnit(3.43f / 0.343f))}},
        {"set usb left 3 db", {OscFloat("/config/tape/gainL", gain3)}},
        {"set usb left gain 3db", {OscFloat("/config/tape/gainL", gain3)}},
        {"set xlive position 1.5 s", {OscInt("/-stat/urec/etime", 1500)}},
        {"set xlive position 1500ms", {OscInt("/-stat/urec/etime", 1500)}},
        {"set xlive marker 2 time 2 seconds", {OscInt("/-urec/marker/002/time", 2000)}},
        // A tap right after a source without a number is set too.
        {"set routing output 3 src mc tap post", {OscInt("/outputs/main/03/src", 3), OscInt("/outputs/main/03/pos", 8)}},
        // A name is every word after it; the value comes after the words of a preference's name.
        {"set global name Front of House", {OscStr("/-prefs/name", "Front of House")}},
        {"set global safe master levels on", {OscInt("/-prefs/safe_masterlevels", 1)}},
        {"set global sample rate 44.1 khz", {OscInt("/-prefs/clockrate", 1)}},
        {"set dp48 name 3 Drum Kit", {OscStr("/config/dp48/grpname/03", "Drum Kit")}},
        {"set xlive session 3 name Live at Five", {OscStr("/-urec/session/003/name", "Live at Five")}},
    };
    for (const Case& c : cases) {
        TestRig rig("X32");
        ExpectSentence(rig, {c.line}, c.sent);
    }
}

}  // namespace
}  // namespace qn::test
