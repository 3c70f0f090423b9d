#include "network/row_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velor::network {
namespace {

struct StoredRow {
    long line;
    bool cut;
    std::vector<std::string> fields;
};

void expectStored(const RowStore& store, const std::vector<StoredRow>& rows) {
    ASSERT_EQ(store.size(), rows.size());
    std::vector<std::string> into;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(store.line(row), rows[row].line);
        EXPECT_EQ(store.cut(row), rows[row].cut);
        EXPECT_EQ(store.fieldCount(row), rows[row].fields.size());
        const std::span<const std::string> fields = store.fields(row, into);
        EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.end()), rows[row].fields);
        for (std::size_t place = 0; place < rows[row].fields.size(); ++place)
            EXPECT_EQ(store.field(row, place), rows[row].fields[place]);
        EXPECT_EQ(store.field(row, rows[row].fields.size()), "");
    }
}

TEST(RowStore, KeepsLinesThatJumpAndThoseThatFollow) {
    // Lines follow one another, then jump over blank lines and a field's own
    // line break, and a row may come before the line of the row above.
    const std::vector<StoredRow> rows = {
        {2, false, {"a", "", "1"}}, {3, false, {"b"}},
        {4, true, {"c", "d"}},      {9, false, {}},
        {10, false, {"e"}},         {12, false, {"f", "g"}},
        {13, false, {"h"}},         {5, false, {"back"}},
        {6, false, {"", ""}},
    };
    RowStore store;
    for (const StoredRow& row : rows)
        store.add(row.line, row.cut, row.fields);
    expectStored(store, rows);
}

TEST(RowStore, RowsPastAFullBlockAndARowLargerThanABlock) {
    std::vector<StoredRow> rows;
    const std::string wide(1 << 20, 'x');
    for (long line = 1; line <= 40; ++line)
        rows.push_back({line, false, {wide, std::to_string(line)}});
    rows.push_back({41, false, {std::string((1 << 25) + 5, 'y')}});
    rows.push_back({42, true, {"after"}});
    RowStore store;
    for (const StoredRow& row : rows)
        store.add(row.line, row.cut, row.fields);
    expectStored(store, rows);
}

} // namespace
} // namespace velor::network
