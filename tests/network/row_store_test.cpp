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

RowStore storeOf(const std::vector<StoredRow>& rows, std::size_t room = 0) {
    RowStore store;
    if (room > 0)
        store.reserve(room);
    for (const StoredRow& row : rows)
        store.add(row.line, row.cut, row.fields);
    return store;
}

// A network's rows repeat their section and its parent: the store keeps them
// once, and each row reads back whole.
std::vector<StoredRow> sectionRows() {
    std::vector<StoredRow> rows = {
        {2, false, {"1", "", "duct", "2000"}},
        {3, false, {"1", "", "bend"}},
        {4, false, {"1"}},                // fewer fields than its anchor
        {5, true, {"1", "", "", "", ""}}, // more
        {6, false, {"2", "1", "duct"}},
        {7, false, {"2", "1"}},
        {8, false, {"2", "10", "tee"}}, // the parent differs: only the section repeats
        {9, false, {"", "", "x"}},      // nothing worth keeping once
        {10, false, {"", "", "y"}},
    };
    // An anchor more than one byte's worth of rows back.
    for (long line = 11; line < 11 + 300; ++line)
        rows.push_back({line, false, {"длинный участок", "2", std::to_string(line)}});
    rows.push_back({311, false, {"длинный участок", "3"}});
    return rows;
}

TEST(RowStore, RowsRepeatingTheirFirstFieldsReadBackWhole) {
    expectStored(storeOf(sectionRows()), sectionRows());
}

// Each row's fields as it is added, its anchor's or its own.
TEST(RowStore, TheLastRowsFieldsAreItsOwn) {
    RowStore store;
    for (const StoredRow& row : sectionRows()) {
        store.add(row.line, row.cut, row.fields);
        for (std::size_t place = 0; place <= row.fields.size(); ++place)
            EXPECT_EQ(store.lastField(place),
                      place < row.fields.size() ? row.fields[place] : std::string())
                << row.line << " " << place;
    }
}

TEST(RowStore, BlankRowsAreThoseOfEmptyFieldsAlone) {
    // Each row after the one before it: empty first fields are kept once too.
    const std::vector<std::pair<std::vector<std::string>, bool>> rows = {
        {{"1", "", "duct"}, false}, {{"", "", ""}, true},     {{"", "", "", ""}, true},
        {{"", "", "", "x"}, false}, {{"", "", "", ""}, true}, {{}, true},
        {{"", "", "y"}, false},     {{"", ""}, true},
    };
    RowStore store;
    for (const auto& [fields, blank] : rows)
        store.add(1, false, fields);
    for (std::size_t row = 0; row < rows.size(); ++row)
        EXPECT_EQ(store.blank(row), rows[row].second) << row;
}

TEST(RowStore, RowsCopiedIntoAnotherStoreInAnotherOrder) {
    // What inserting and removing rows does: the rows after a removed one
    // follow another row than before.
    const std::vector<StoredRow> rows = sectionRows();
    const RowStore from = storeOf(rows);
    RowStore copied;
    std::vector<StoredRow> expected;
    for (const std::size_t row : {std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{3},
                                  std::size_t{0}, std::size_t{100}, std::size_t{101}}) {
        copied.add(rows[row].line, from, row);
        expected.push_back(rows[row]);
    }
    expectStored(copied, expected);
}

TEST(RowStore, ReplacedRowsLeaveTheRowsAfterThemAsTheyWere) {
    struct Case {
        const char* name;
        std::size_t row;
        std::vector<std::string> fields;
    };
    const std::vector<Case> cases = {
        {"an anchor of the rows after it", 0, {"9", "8", "duct"}},
        {"a row repeating its anchor's fields", 2, {"1", "", "", "7"}},
        {"the last row", 309, {"последний"}},
        {"an anchor of three hundred rows", 9, {"другой", "2", "11"}},
    };
    for (const Case& replaced : cases) {
        SCOPED_TRACE(replaced.name);
        std::vector<StoredRow> rows = sectionRows();
        RowStore store = storeOf(rows, 1 << 16);
        ASSERT_TRUE(store.replace(replaced.row, replaced.fields));
        rows[replaced.row].fields = replaced.fields;
        rows[replaced.row].cut = false;
        // A row added after it keeps its own fields right.
        store.add(400, false, std::vector<std::string>{"1", "", "после"});
        rows.push_back({400, false, {"1", "", "после"}});
        expectStored(store, rows);
    }
}

} // namespace
} // namespace velor::network
