#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

// The columns of a route or network file by name. A header may name a column in English
// or in Russian, in any case, with spaces around it and its unit after a comma
// or in brackets: "Расход", " FLOW ", "Расход, м3/ч", "L (м³/ч)".

namespace velor::duct {

// The input columns a row is worked out from; any others are copied through.
inline constexpr std::string_view inputColumns[] = {
    "element",     "flow", "size",         "size2",  "length", "angle",     "n",
    "radius",      "c",    "mounting",     "shape",  "zeta",   "roughness", "dp",
    "temperature", "vmax", "zeta_section", "parent", "section"};

// The section (участок) a row belongs to: a branched network works from it,
// with the parent section toward the fan and the velocity its duct is sized
// for; a route copies them through.
inline constexpr std::string_view sectionColumn = inputColumns[std::size(inputColumns) - 1];

// The computed columns, in the order they are appended.
inline constexpr std::string_view computedColumns[] = {
    "coefficient", "velocity", "dynamic_pressure", "lambda", "friction", "loss",
    "total",       "error",    "warning"};

// Where an input column of this English name stands: for code that knows
// which column it wants.
consteval std::size_t inputColumnAt(std::string_view name) {
    for (std::size_t input = 0; input < std::size(inputColumns); ++input)
        if (inputColumns[input] == name)
            return input;
    throw "no such input column";
}

struct ColumnName {
    std::string_view name; // in English: as in inputColumns, computedColumns
    // In Russian (or as Russian handbooks write it), small letters; empty
    // names after the last.
    std::array<std::string_view, 4> russianNames;
};

// Every known column: the input columns, the section, the computed columns.
std::span<const ColumnName> columnNames();

// The English name of the known column a header name stands for; nothing for
// any other name.
std::optional<std::string_view> columnNamed(std::string_view name);

// Where a header name stands among inputColumns; nothing for any other name.
std::optional<std::size_t> inputColumnNamed(std::string_view name);

// Where a header name stands among computedColumns; nothing for any other name.
std::optional<std::size_t> computedColumnNamed(std::string_view name);

// For a header name that is no known column but looks mistyped, the known name
// (English or Russian, as columnNames writes it) it is nearest to: "lenght" is
// near "length", "Расхд, м3/ч" near "расход" (the unit is not the name).
// Nothing for a known name, or for one near none.
std::optional<std::string_view> columnNearTo(std::string_view name);

} // namespace velor::duct
