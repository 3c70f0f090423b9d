// Any bytes as a network file: worked out or refused with a word, never a
// crash or a hang; every section comes back in the table with its figures or
// its error, and every row with its own.

#include "fuzz_checks.h"

#include "network/network_output.h"
#include "network/network_run.h"
#include "route/diagnostics.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using velor::fuzz::finding;

class Counted : public velor::route::DiagnosticSink {
public:
    void report(const velor::route::Diagnostic& diagnostic) override {
        if (diagnostic.text.empty())
            finding("a diagnostic that says nothing", "");
        ++count;
    }
    long count = 0;
};

// What a write to memory gives.
template <typename Write> std::string written(const Write& write) {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    write(out);
    std::fclose(out);
    std::string result(text, size);
    std::free(text);
    return result;
}

std::size_t lineEnds(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text)
        count += c == '\n';
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string file(reinterpret_cast<const char*>(data), size);
    std::FILE* in = file.empty() ? std::tmpfile() : fmemopen(file.data(), file.size(), "r");
    Counted diagnostics;
    const velor::network::NetworkSettings settings;
    const std::optional<velor::network::WorkedNetwork> network = velor::network::workOutNetwork(
        in, diagnostics, settings, velor::route::TextEncoding::Unknown);
    std::fclose(in);
    if (!network) {
        if (diagnostics.count == 0)
            finding("a file refused without a word", file);
        return 0;
    }
    for (const velor::network::Section& section : network->sections) {
        if (!section.loss && !section.failed())
            finding("a section without its loss and without its error", section.name);
        // Above 100 % where a branch regains pressure (a tee's negative K).
        if (section.residual && !(*section.residual >= 0))
            finding("a negative residual", section.name);
        if (section.diaphragmShare &&
            !(*section.diaphragmShare > 0 && *section.diaphragmShare <= 1))
            finding("a diaphragm's opening outside (0, 1]", section.name);
    }
    for (const velor::network::RowResult& row : network->rows)
        if (row.error.empty() == !row.figures)
            finding("a row with both or neither of figures and an error", row.error);

    // Each section and each row on a line of its own, unless a field holds a
    // line break of its own (quoted).
    const std::string table = written([&network](std::FILE* out) {
        velor::network::writeSections(network->sections, network->input, network->rows, out);
    });
    const std::string rows = written([&network](std::FILE* out) {
        velor::network::writeRows(network->input, network->rows, out);
    });
    if (lineEnds(table) < network->sections.size() + 1)
        finding("sections lost from the table", table);
    if (lineEnds(rows) < network->input.rows.size() + 1)
        finding("rows lost", rows);
    return 0;
}
