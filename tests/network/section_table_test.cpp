#include "network/model.h"
#include "network/network_output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// The section table of a network larger than the pieces and blocks its lines
// are made in, on two threads: every section once, in the sections' order.

namespace velor::network {
namespace {

class Unheard : public table::DiagnosticSink {
public:
    void report(const table::Diagnostic&) override {}
};

std::string sectionTableOf(std::string file) {
    Unheard unheard;
    std::optional<Model> model = Model::read(file, unheard, text::TextEncoding::Unknown);
    const WorkedNetwork* network = model ? model->compute(unheard) : nullptr;
    if (!network)
        return {};
    std::FILE* out = std::tmpfile();
    writeSections(*network, out);
    std::string table(static_cast<std::size_t>(std::ftell(out)), '\0');
    std::rewind(out);
    table.resize(std::fread(table.data(), 1, table.size(), out));
    std::fclose(out);
    return table;
}

TEST(SectionTable, EverySectionOnceInOrderAcrossBlocks) {
    // A fan's section and more branches off it than three blocks of lines
    // hold, the last block not full.
    constexpr int branches = 3 * 32 * 1024 + 1234;
    std::string file = "section;parent;element;flow;size;length\nF;;duct;;800;1\n";
    for (int branch = 1; branch <= branches; ++branch)
        file += "B" + std::to_string(branch) + ";F;duct;" + std::to_string(branch % 97 + 1) +
                ";100;1\n";
    const std::string table = sectionTableOf(file);
    std::size_t at = table.find('\n') + 1; // past the heading
    std::string expected = "F;;";
    for (int branch = 0; branch <= branches; ++branch) {
        if (branch > 0)
            expected =
                "B" + std::to_string(branch) + ";F;" + std::to_string(branch % 97 + 1) + ";100;";
        ASSERT_EQ(table.compare(at, expected.size(), expected), 0)
            << "section " << branch << ": " << table.substr(at, 40);
        at = table.find('\n', at) + 1;
    }
    EXPECT_EQ(at, table.size());
}

} // namespace
} // namespace velor::network
