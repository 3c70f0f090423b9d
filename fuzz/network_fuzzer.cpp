// Any bytes as a network file: worked out or refused with a word, never a
// crash or a hang; every section comes back in the table with its figures or
// its error, and every row with its own.

#include "fuzz_checks.h"

#include "network/model.h"
#include "network/network_output.h"
#include "table/diagnostics.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using velor::fuzz::finding;

class Counted : public velor::table::DiagnosticSink {
public:
    void report(const velor::table::Diagnostic& diagnostic) override {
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

// Each row told once, with either its figures or its error.
class Told : public velor::network::WrittenRows {
public:
    void start(const velor::network::NetworkInput& input) override {
        m_told.assign(input.rows.size(), false);
        WrittenRows::start(input);
    }
    void row(const velor::network::WorkedRow& row) override {
        if (row.error.empty() == !row.figures)
            finding("a row with both or neither of figures and an error", std::string(row.error));
        if (row.index >= m_told.size() || m_told[row.index])
            finding("a row told twice or out of the file", std::to_string(row.index));
        else
            m_told[row.index] = true;
        WrittenRows::row(row);
    }
    bool allTold() const {
        for (const bool told : m_told)
            if (!told)
                return false;
        return true;
    }

private:
    std::vector<bool> m_told;
};

std::size_t lineEnds(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text)
        count += c == '\n';
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file(reinterpret_cast<const char*>(data), size);
    Counted diagnostics;
    Told told;
    std::optional<velor::network::Model> model =
        velor::network::Model::read(file, diagnostics, velor::text::TextEncoding::Unknown);
    const velor::network::WorkedNetwork* network =
        model ? model->compute(diagnostics, &told) : nullptr;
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
        if (const velor::network::Figure share = network->lists.diaphragmOf(section).share;
            share && !(*share > 0 && *share <= 1))
            finding("a diaphragm's opening outside (0, 1]", section.name);
    }
    if (!told.allTold())
        finding("a row never told", "");

    // Each section and each row on a line of its own, unless a field holds a
    // line break of its own (quoted).
    const std::string table =
        written([network](std::FILE* out) { velor::network::writeSections(*network, out); });
    const std::string rows =
        written([network, &told](std::FILE* out) { told.write(network->input, out); });
    if (lineEnds(table) < network->sections.size() + 1)
        finding("sections lost from the table", table);
    if (lineEnds(rows) < network->input.rows.size() + 1)
        finding("rows lost", rows);
    return 0;
}
