#include "counted_diagnostics.h"
#include "network/network_output.h"
#include "network/network_run.h"
#include "network_generator.h"

#include <benchmark/benchmark.h>

#include <cstdio>

// A whole network read, worked out and its section table written, as
// velor-calc network runs it, from memory to /dev/null; sections per second.

namespace {

void networkSections(benchmark::State& state) {
    const auto sections = static_cast<std::size_t>(state.range(0));
    std::string network = generatedNetwork(sections);
    std::FILE* nowhere = std::fopen("/dev/null", "w");
    const velor::network::NetworkSettings settings;
    for (auto _ : state) {
        std::FILE* in = fmemopen(network.data(), network.size(), "r");
        CountedDiagnostics diagnostics;
        const auto worked = velor::network::workOutNetwork(in, diagnostics, settings,
                                                           velor::route::TextEncoding::Unknown);
        std::fclose(in);
        if (!worked || worked->summary.failedSections > 0) {
            state.SkipWithError("sections failed");
            break;
        }
        velor::network::writeSections(*worked, nowhere);
    }
    std::fclose(nowhere);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * sections));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * network.size()));
}

} // namespace

BENCHMARK(networkSections)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
