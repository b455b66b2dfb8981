#pragma once
// What both fake consoles share (the loopback one in fake_mixer.h and the in-memory one in
// memory_link.h): builders of OSC bytes, and the table of answers a console gives to what it gets.
// Nothing here needs GoogleTest, so the fuzz targets build it too.
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace qn::test {

// Builders of OSC bytes for expected datagrams and for answers.
std::string OscString(const std::string& s);
std::string OscInt(const std::string& address, int32_t v);
std::string OscFloat(const std::string& address, float v);
std::string OscStr(const std::string& address, const std::string& v);
std::string OscQuery(const std::string& address);      // address + ",\0\0\0"
std::string OscBareQuery(const std::string& address);  // the padded address alone
// Decodes a datagram into its OSC text form ("/ch/01/mix/fader ,f 0.5"); "<bad>" when it is not OSC.
std::string OscText(const std::string& datagram);
// The bytes as hex pairs separated by blanks, for readable failure messages.
std::string Hex(const std::string& bytes);
// Every byte 0x01 to 0xFF in order: what an OSC string can hold.
std::string EveryStringByte();
// The same without the three a text line cannot carry inside its double quotes: LF, CR and '"'.
std::string EveryCarriedByte();

// The answers of a fake console: for a queried address (a message with no arguments) the answer
// set for it, and the answers that follow every message. Safe to use from the loopback console's
// own thread.
class AnswerTable {
public:
    // Answers for a queried address (the answer carries the same address).
    void AnswerInt(const std::string& address, int32_t value);
    void AnswerFloat(const std::string& address, float value);
    void AnswerString(const std::string& address, const std::string& value);
    // Any complete OSC message as the answer to a query of address.
    void AnswerRaw(const std::string& address, const std::string& messageBytes);
    // The answer to every message to address, arguments or not (the node command is answered so).
    void AnswerEveryMessage(const std::string& address, const std::string& messageBytes);
    // Datagrams sent back, in this order, after every message whatever its address (a console that
    // answers anything it is asked with the same bytes).
    void AnswerAnyMessage(std::vector<std::string> datagrams);
    // Answers every node command ("/node ,s ch/01/mix") as a console answers it, with the node's
    // path and its values on one line: node ,s "/ch/01/mix <values>\n", the values here "1".
    void AnswerEveryNode() { answerNodes_ = true; }
    void ClearAnswers();
    // Answers go out only this long after the message came in (later than the program waits).
    void DelayAnswers(int milliseconds) { answerDelayMs_ = milliseconds; }
    // Answers go out from another port than the one the message was sent to.
    void AnswerFromAnotherPort(bool on) { answerFromAnotherPort_ = on; }

    // The datagrams the console sends back for one it received, in order; empty when it stays silent.
    std::vector<std::string> AnswersTo(const std::string& datagram);
    int AnswerDelayMs() const { return answerDelayMs_; }
    bool AnswersFromAnotherPort() const { return answerFromAnotherPort_; }

private:
    struct Answer {
        std::string Bytes;
        bool EvenWithArguments = false;
    };
    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<std::string> anyMessage_;
    std::atomic<int> answerDelayMs_{0};
    std::atomic<bool> answerFromAnotherPort_{false};
    std::atomic<bool> answerNodes_{false};
};

}  // namespace qn::test
