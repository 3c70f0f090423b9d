/*
 * Checks that reading a network file maps its header's headings to input columns. The classic
 * table's headings, with units, land on the section, flow, size and length columns and keep their
 * written names. A header without a section column makes reading fail with one unusable diagnostic
 * that lists the headings found.
 */
#include "network/model.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// A network file's header as engineers write it, the classic table's way.

namespace velor::network {
namespace {

// Keeps every diagnostic in the order reported, so a test can check their count, kind and text.
class Gathered : public table::DiagnosticSink {
public:
    void report(const table::Diagnostic& diagnostic) override { said.push_back(diagnostic); }
    std::vector<table::Diagnostic> said;
};

// The file's input with its columns placed; nothing when it cannot be worked from.
const NetworkInput* read(std::optional<Model>& model, const std::string& file, Gathered& sink) {
    model = Model::read(file, sink, text::TextEncoding::Unknown);
    // Returns the input only if reading gives a model and compute succeeds. The caller keeps the
    // model, which the returned pointer points into.
    return model && model->compute(sink) ? &model->input() : nullptr;
}

TEST(NetworkHeader, TheClassicTablesHeadingsNameTheColumns) {
    Gathered sink;
    std::optional<Model> model;
    const NetworkInput* input =
        read(model,
             "№ участка;Предыдущий участок;Элемент;L, м³/ч;Размер, мм;l, м;Примечание\n"
             "1;;duct;1000;200;5;вентилятор\n",
             sink);
    ASSERT_TRUE(input);
    EXPECT_TRUE(sink.said.empty());
    EXPECT_EQ(input->text(0, duct::inputColumnAt("section")), "1");
    EXPECT_EQ(input->text(0, duct::inputColumnAt("flow")), "1000");
    EXPECT_EQ(input->text(0, duct::inputColumnAt("size")), "200");
    EXPECT_EQ(input->text(0, duct::inputColumnAt("length")), "5");
    EXPECT_EQ(input->columns.writtenName(duct::inputColumnAt("flow")), "L, м³/ч");
    EXPECT_EQ(input->header[3], "L, м³/ч");
}

TEST(NetworkHeader, WithoutASectionColumnTheColumnsFoundAreNamed) {
    Gathered sink;
    std::optional<Model> model;
    // The two empty headings are left out of the columns the diagnostic names.
    EXPECT_FALSE(read(model, "№;Элемент;Расход, м3/ч;;\n1;duct;1000;;\n", sink));
    ASSERT_EQ(sink.said.size(), 1u);
    EXPECT_EQ(sink.said[0].kind, table::Diagnostic::Kind::Unusable);
    EXPECT_EQ(sink.said[0].text, "в заголовке нет столбца section (участок): найдены столбцы «№», "
                                 "«Элемент», «Расход, м3/ч»");
}

} // namespace
} // namespace velor::network
