// Any bytes as a route file written as an .xlsx workbook: whatever the fields
// hold (control characters, quotes, any length, figures too large to show), a
// route that can be worked out ends in a workbook, one that cannot leaves no
// file, and nothing crashes. The route fuzzer's seeds are its seeds.

#include "fuzz_checks.h"

#include "report/route_workbook.h"
#include "route/route_run.h"
#include "table/diagnostics.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

using velor::fuzz::finding;
using velor::table::Diagnostic;

class Unusable : public velor::table::DiagnosticSink {
public:
    void report(const Diagnostic& diagnostic) override {
        if (diagnostic.kind == Diagnostic::Kind::Unusable)
            said = true;
        if (diagnostic.kind == Diagnostic::Kind::WriteFailed)
            finding("the workbook was not written", diagnostic.text);
    }
    bool said = false;
};

const std::string& workbookPath() {
    static const std::string path =
        "/tmp/velor-workbook-fuzz-" + std::to_string(getpid()) + ".xlsx";
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = workbookPath();
    std::remove(path.c_str());
    std::string route(reinterpret_cast<const char*>(data), size);
    std::FILE* in = fmemopen(route.data(), route.size(), "r");
    if (!in)
        return 0;
    Unusable sink;
    velor::route::RouteSummary summary;
    {
        velor::report::RouteWorkbook workbook(path, {}, 0);
        summary = velor::route::runRoute(in, workbook, sink, velor::duct::Settings{});
    }
    std::fclose(in);
    std::FILE* written = std::fopen(path.c_str(), "rb");
    if (summary.finished != (written != nullptr))
        finding(summary.finished ? "a worked-out route left no workbook"
                                 : "a route not worked out left a workbook",
                route);
    if (!summary.finished && !sink.said)
        finding("a route not worked out without saying why", route);
    if (written) {
        char start[4] = {};
        if (std::fread(start, 1, sizeof start, written) != sizeof start ||
            std::string(start, 4) != std::string("PK\x03\x04", 4))
            finding("the workbook is no zip file", route);
        std::fclose(written);
    }
    return 0;
}
