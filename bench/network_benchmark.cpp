#include "counted_diagnostics.h"
#include "network/model.h"
#include "network/network_output.h"
#include "network_generator.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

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
        std::optional<velor::network::Model> model = velor::network::Model::read(
            in, diagnostics, velor::text::TextEncoding::Unknown, settings);
        std::fclose(in);
        const velor::network::WorkedNetwork* worked = model ? model->compute(diagnostics) : nullptr;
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

// What a window does as an engineer types: a network held in memory, one
// row's flow changed, and every figure worked out again.
void networkRecompute(benchmark::State& state) {
    const auto sections = static_cast<std::size_t>(state.range(0));
    CountedDiagnostics diagnostics;
    std::optional<velor::network::Model> model = velor::network::Model::read(
        generatedNetwork(sections), diagnostics, velor::text::TextEncoding::Unknown);
    std::size_t flowColumn = 0;
    while (model->header()[flowColumn] != "flow")
        ++flowColumn;
    // The rows that give a flow: the ends'.
    std::vector<std::size_t> ends;
    for (std::size_t row = 0; row < model->rowCount(); ++row)
        if (!model->cell(row, flowColumn).empty())
            ends.push_back(row);
    std::size_t edits = 0;
    // The first computation after the first edit reads every row and keeps
    // what each gives: done here, so that each timed one is a recompute
    // (at 10⁵ sections one takes longer than the least time timed).
    model->setCell(ends.front(), flowColumn, "3");
    model->compute(diagnostics);
    for (auto _ : state) {
        const std::size_t row = ends[edits % ends.size()];
        model->setCell(row, flowColumn, edits % 2 == 0 ? "4" : "3");
        ++edits;
        const velor::network::WorkedNetwork* worked = model->compute(diagnostics);
        if (!worked || worked->summary.failedSections > 0) {
            state.SkipWithError("sections failed");
            break;
        }
        benchmark::DoNotOptimize(worked->summary.mainLoss);
    }
}

} // namespace

BENCHMARK(networkRecompute)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(networkSections)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
