#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The columns of a route file by name.

namespace velor::route {

// The input columns a row is worked out from; any others are copied through.
inline constexpr std::string_view inputColumns[] = {
    "element", "flow", "size",     "size2", "length", "angle",     "n",
    "radius",  "c",    "mounting", "shape", "zeta",   "roughness", "section"};

// The computed columns, in the order they are appended.
inline constexpr std::string_view computedColumns[] = {
    "coefficient", "velocity", "dynamic_pressure", "lambda", "friction", "loss",
    "total",       "error",    "warning"};

// Where a name stands among inputColumns; nothing for any other name.
constexpr std::optional<std::size_t> inputColumnNamed(std::string_view name) {
    for (std::size_t input = 0; input < std::size(inputColumns); ++input) {
        if (inputColumns[input] == name)
            return input;
    }
    return std::nullopt;
}

constexpr bool computedColumnNamed(std::string_view name) {
    for (const std::string_view computed : computedColumns)
        if (computed == name)
            return true;
    return false;
}

constexpr std::optional<std::string_view> columnNearTo(std::string_view) {
    return std::nullopt;
}

} // namespace velor::route
