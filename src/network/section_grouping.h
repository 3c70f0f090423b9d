#pragma once

#include "network/section_names.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Rows into sections by their section names, taken in the rows' order as
// they are read: a section is its rows wherever they stand, found by its name,
// the row above's section tried before the table.

namespace velor::network {

class SectionGrouping {
public:
    static constexpr std::uint32_t noSection = static_cast<std::uint32_t>(-1);

    // The next row's section name; empty for a row that names none, which is
    // the row above's section's, or without one before any section.
    void take(std::string_view name);
    // The same for each of rows' names in turn, the table's slots of those
    // still to come fetched ahead.
    void take(std::span<const std::string_view> names);
    // The next row is blank, as a spreadsheet's empty row: in no section, and
    // no row to fail, as a file's blank line is none.
    void skip() { sectionOfRow.push_back(noSection); }

    std::size_t sectionCount() const { return firstRows.size(); }

    // Room for as many rows in all, and for their sections in the share the
    // rows taken so far have: the tables made once instead of doubled.
    void expect(std::size_t rows);

    std::vector<std::uint32_t> sectionOfRow; // noSection for a row without one
    std::vector<std::size_t> unplaced;       // the rows without a section
    std::vector<std::uint32_t> firstRows;    // each section's
    std::vector<std::uint32_t> counts;       // of each section's rows
    std::vector<bool> scattered; // whether a section's rows do not all follow one another
    SectionNames names;          // the sections' indices by name

    // Once every row is taken: the names the table was searched with go, the
    // sections are made with theirs.
    void namesTaken() { std::vector<std::string_view>().swap(m_names); }

private:
    std::vector<std::string_view> m_names; // each section's, by index
    std::string_view m_lastName;
    std::uint32_t m_last = noSection;
    std::size_t m_lastIndex = 0;
};

} // namespace velor::network
