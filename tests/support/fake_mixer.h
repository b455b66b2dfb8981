#pragma once
// A loopback fake console: a UDP socket on 127.0.0.1 that records every datagram it receives and
// answers queries (a message with no arguments) from a table of addresses, on its own thread.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qn::test {

class FakeMixer {
public:
    FakeMixer();
    ~FakeMixer();
    FakeMixer(const FakeMixer&) = delete;
    FakeMixer& operator=(const FakeMixer&) = delete;

    uint16_t Port() const { return port_; }

    // Answers for a queried address (the answer carries the same address).
    void AnswerInt(const std::string& address, int32_t value);
    void AnswerFloat(const std::string& address, float value);
    void AnswerString(const std::string& address, const std::string& value);
    // Any complete OSC message as the answer to a query of address.
    void AnswerRaw(const std::string& address, const std::string& messageBytes);
    // The answer to every message to address, arguments or not (the node command is answered so).
    void AnswerEveryMessage(const std::string& address, const std::string& messageBytes);
    void ClearAnswers();
    // Answers go out only this long after the query came in (later than the program waits).
    void DelayAnswers(int milliseconds) { answerDelayMs_ = milliseconds; }
    // Answers go out from another local socket, not from the port the query was sent to.
    void AnswerFromAnotherPort(bool on) { answerFromAnotherPort_ = on; }

    // Every datagram received so far, in order. Sends on loopback are queued at the receiver before
    // sendto returns, so a marker sent now arrives after everything the program sent before: the
    // call waits until the marker is read, and the list is then complete. (atLeast is kept for
    // readability at call sites; the marker makes the wait exact.)
    std::vector<std::string> Received(size_t atLeast = 0);
    void ClearReceived();

private:
    void Serve();

    int socket_ = -1;
    int syncSocket_ = -1;
    uint64_t syncSent_ = 0;
    uint64_t syncSeen_ = 0;
    std::condition_variable synced_;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> answerDelayMs_{0};
    std::atomic<bool> answerFromAnotherPort_{false};
    std::mutex mutex_;
    struct Answer {
        std::string Bytes;
        bool EvenWithArguments = false;
    };
    std::map<std::string, Answer> answers_;
    std::vector<std::string> received_;
    std::thread thread_;
};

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
// Expects the datagrams to equal the expected ones byte for byte; a failure names the label and
// shows every datagram sent as OSC text.
void ExpectDatagrams(const std::vector<std::string>& sent, const std::vector<std::string>& expected,
                     const std::string& label);

}  // namespace qn::test
