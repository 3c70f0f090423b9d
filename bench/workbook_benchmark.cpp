#include "counted_diagnostics.h"
#include "report/route_workbook.h"
#include "route/route_run.h"
#include "route_generator.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// A whole route read, worked out and written as an .xlsx workbook, as
// `velor-calc route route.csv -o route.xlsx` does once it has counted the
// rows; rows per second.

namespace {

void routeWorkbook(benchmark::State& state) {
    const auto rows = static_cast<std::size_t>(state.range(0));
    std::string route = generatedRoute(rows);
    char path[] = "/tmp/velor-workbook-XXXXXX.xlsx";
    const int file = mkstemps(path, 5);
    if (file < 0) {
        state.SkipWithError("no temporary file");
        return;
    }
    close(file);
    for (auto _ : state) {
        std::FILE* in = fmemopen(route.data(), route.size(), "r");
        CountedDiagnostics diagnostics;
        velor::report::RouteWorkbook workbook(path, {}, rows);
        const velor::route::RouteSummary summary =
            velor::route::runRoute(in, workbook, diagnostics, velor::duct::Settings{});
        std::fclose(in);
        if (!summary.finished || summary.failed > 0 || summary.notCounted > 0)
            state.SkipWithError("rows failed");
    }
    std::remove(path);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rows));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * route.size()));
}

} // namespace

BENCHMARK(routeWorkbook)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
