// How fast a command line becomes a datagram, without the network and without the pause after each
// send (the pause is what paces real traffic; this measures the work around it).
#include <benchmark/benchmark.h>

#include "osc/engine.h"
#include "shell/dispatch.h"
#include "state/shared_state.h"

namespace {

class NullLink final : public qn::MixerLink {
public:
    void Connect(const std::string&, uint16_t) override {}
    qn::SendResult Send(const std::string& bytes) override {
        benchmark::DoNotOptimize(bytes.data());
        return {};
    }
    bool Receive(int, qn::Datagram&) override { return false; }
    void SetPeerAddress(const std::string&) override {}
    void Disconnect() override {}
    std::string PeerAddress() const override { return "127.0.0.1"; }
    uint16_t PeerPort() const override { return 10023; }
    bool HasSocket() const override { return true; }
};

struct NullServices {
    struct : qn::Sleeper {
        void SleepMs(uint32_t) override {}
    } sleep;
    struct : qn::WallClock {
        double Now() override { return 46000.5; }
    } clock;
    struct : qn::MonotonicClock {
        int64_t NowMs() override { return 0; }
    } mono;
    struct : qn::Console {
        void Write(std::string_view, int) override {}
        void SetBackground(int) override {}
        qn::TextLine ReadLine(std::string&) override { return qn::TextLine::End; }
        void WaitKey() override {}
        void Clear() override {}
    } console;
    struct : qn::Folders {
        std::string ExePath() override { return "/tmp/QN_Command"; }
        std::string ExeFolder() override { return "/tmp/"; }
    } folders;
    qn::Services services{sleep, clock, mono, console, folders};
};

void RunLines(benchmark::State& bench, std::initializer_list<const char*> lines) {
    NullServices env;
    NullLink link;
    qn::SharedState state(env.services, link);
    qn::ShellState shell(state);
    qn::InitializeOscTxRx(state);
    state.MixerFamily = qn::Family::X32;
    for (auto _ : bench) {
        for (const char* line : lines) qn::DispatchLine(shell, line);
        state.OutputList.clear();
    }
    bench.SetItemsProcessed(static_cast<int64_t>(bench.iterations() * lines.size()));
}

void OscTextLines(benchmark::State& bench) {
    RunLines(bench,
             {"/ch/01/mix/fader ,f 0.75", "/ch/01/mix/on ,i 0", "/ch/01/config/name ,s \"Kick\"", "/a ,sif x 3 0.25"});
}
BENCHMARK(OscTextLines);

void HashRangeLine(benchmark::State& bench) { RunLines(bench, {"/ch/##/mix/on ,i 0 1-32"}); }
BENCHMARK(HashRangeLine);

void EnglishLines(benchmark::State& bench) {
    RunLines(bench, {"set chan 1 fader to -10 db", "mute chan 2", "set bus 3 mute off"});
}
BENCHMARK(EnglishLines);

}  // namespace
