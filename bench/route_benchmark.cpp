/*
 * Times a full route run of generated rows, from an in-memory CSV to /dev/null. The benchmark
 * fails if any row fails or is left uncounted.
 */
#include "counted_diagnostics.h"
#include "route/route_run.h"
#include "route_generator.h"

#include <benchmark/benchmark.h>

#include <cstdio>

// A whole route read, worked out and written, as velor-calc runs it, from
// memory to /dev/null; rows per second.

namespace {

void routeRows(benchmark::State& state) {
    const auto rows = static_cast<std::size_t>(state.range(0));
    // Not const because fmemopen takes a writable buffer, and each iteration reopens the same
    // bytes from their start.
    std::string route = generatedRoute(rows);
    std::FILE* nowhere = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        std::FILE* in = fmemopen(route.data(), route.size(), "r");
        CountedDiagnostics diagnostics;
        const velor::route::RouteSummary summary =
            velor::route::runRoute(in, nowhere, diagnostics, velor::duct::Settings{});
        std::fclose(in);
        if (!summary.finished || summary.failed > 0 || summary.notCounted > 0)
            state.SkipWithError("rows failed");
    }
    std::fclose(nowhere);
    // With 100000 rows, three iterations report 300000 items. The bytes include the header line
    // too.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rows));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * route.size()));
}

} // namespace

BENCHMARK(routeRows)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
