#include "network/network_input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// A network file's header as engineers write it, the classic table's way.

namespace velor::network {
namespace {

class Gathered : public route::DiagnosticSink {
public:
    void report(const route::Diagnostic& diagnostic) override { said.push_back(diagnostic); }
    std::vector<route::Diagnostic> said;
};

std::optional<NetworkInput> read(std::string file, Gathered& sink) {
    std::FILE* in = fmemopen(file.data(), file.size(), "r");
    std::optional<NetworkInput> input = readNetwork(in, sink, route::TextEncoding::Unknown);
    std::fclose(in);
    return input;
}

TEST(NetworkHeader, TheClassicTablesHeadingsNameTheColumns) {
    Gathered sink;
    const std::optional<NetworkInput> input =
        read("№ участка;Предыдущий участок;Элемент;L, м³/ч;Размер, мм;l, м;Примечание\n"
             "1;;duct;1000;200;5;вентилятор\n",
             sink);
    ASSERT_TRUE(input);
    EXPECT_TRUE(sink.said.empty());
    EXPECT_EQ(input->text(0, route::inputColumnAt("section")), "1");
    EXPECT_EQ(input->text(0, route::inputColumnAt("flow")), "1000");
    EXPECT_EQ(input->text(0, route::inputColumnAt("size")), "200");
    EXPECT_EQ(input->text(0, route::inputColumnAt("length")), "5");
    EXPECT_EQ(input->columns.writtenName(route::inputColumnAt("flow")), "L, м³/ч");
    EXPECT_EQ(input->header[3], "L, м³/ч");
}

TEST(NetworkHeader, WithoutASectionColumnTheColumnsFoundAreNamed) {
    Gathered sink;
    EXPECT_FALSE(read("№;Элемент;Расход, м3/ч;;\n1;duct;1000;;\n", sink));
    ASSERT_EQ(sink.said.size(), 1u);
    EXPECT_EQ(sink.said[0].kind, route::Diagnostic::Kind::Unusable);
    EXPECT_EQ(sink.said[0].text, "в заголовке нет столбца section (участок): найдены столбцы «№», "
                                 "«Элемент», «Расход, м3/ч»");
}

} // namespace
} // namespace velor::network
