#pragma once
// A link that hands every call to another link: tests derive from it to put something in the way of
// the sends (a pause, a clock that moves) while the datagrams still reach the fake console.
#include "helpers/mixer_link.h"

namespace qn::test {

class ForwardingLink : public MixerLink {
public:
    explicit ForwardingLink(MixerLink& inner) : inner_(inner) {}
    void Connect(const std::string& address, uint16_t port) override { inner_.Connect(address, port); }
    SendResult Send(const std::string& bytes) override { return inner_.Send(bytes); }
    bool Receive(int timeoutMs, Datagram& out) override { return inner_.Receive(timeoutMs, out); }
    void SetPeerAddress(const std::string& address) override { inner_.SetPeerAddress(address); }
    void Disconnect() override { inner_.Disconnect(); }
    std::string PeerAddress() const override { return inner_.PeerAddress(); }
    uint16_t PeerPort() const override { return inner_.PeerPort(); }
    bool HasSocket() const override { return inner_.HasSocket(); }

private:
    MixerLink& inner_;
};

}  // namespace qn::test
