#pragma once
// A loopback fake console: a UDP socket on 127.0.0.1 that records every datagram it receives and
// answers from its table (AnswerTable), on its own thread. For the tests about the socket itself and
// for the whole program started as a process; the in-process tests use the in-memory console of
// memory_link.h, which has the same table.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/fake_console.h"

namespace qn::test {

class FakeMixer : public AnswerTable {
public:
    FakeMixer();
    ~FakeMixer();
    FakeMixer(const FakeMixer&) = delete;
    FakeMixer& operator=(const FakeMixer&) = delete;

    uint16_t Port() const { return port_; }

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
    std::mutex mutex_;
    std::vector<std::string> received_;
    std::thread thread_;
};

// What the program sent to the mixer besides the "/info" queries that start every connection.
std::vector<std::string> SentAfterConnecting(FakeMixer& mixer);

// Expects the datagrams to equal the expected ones byte for byte; a failure names the label and
// shows every datagram sent as OSC text.
void ExpectDatagrams(const std::vector<std::string>& sent, const std::vector<std::string>& expected,
                     const std::string& label);

}  // namespace qn::test
