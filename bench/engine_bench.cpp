// How fast a command line becomes a datagram, without the network and without the pause after each
// send (the pause is what paces real traffic; this measures the work around it). The program runs
// on the tests' fakes: the services on a clock that stands still but for the pauses, and the
// in-memory link to a console that keeps nothing it receives.
#include <benchmark/benchmark.h>

#include "osc/engine.h"
#include "shell/dispatch.h"
#include "shell/shell_state.h"
#include "state/shared_state.h"
#include "support/fake_services.h"
#include "support/memory_link.h"

namespace {

void RunLines(benchmark::State& bench, std::initializer_list<const char*> lines) {
    qn::test::FakeServices fake;
    qn::test::MemoryLink link(fake);
    link.Mixer.KeepReceived = false;
    qn::SharedState state(fake.services, link);
    qn::ShellState shell(state);
    qn::InitializeOscTxRx(state);
    link.Connect(qn::test::MemoryMixer::Address, link.Mixer.Port());
    state.MixerFamily = qn::Family::X32;
    for (auto _ : bench) {
        for (const char* line : lines) qn::DispatchLine(shell, line);
        state.OutputList.clear();
        fake.Sleep.Pauses.clear();
        fake.Sleep.PausesUs.clear();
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
