#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The columns of a route file by name.

namespace velor::route {

// The input columns a row is worked out from; any others are copied through.
inline constexpr std::string_view inputColumns[] = {
    "element", "flow", "size",     "size2", "length", "angle",    "n",
    "radius",  "c",    "mounting", "shape", "zeta",   "roughness"};

// The computed columns, in the order they are appended.
inline constexpr std::string_view computedColumns[] = {
    "coefficient", "velocity", "dynamic_pressure", "lambda", "friction", "loss", "total", "error"};

// Where a name stands among inputColumns; nothing for any other name.
constexpr std::optional<std::size_t> inputColumnNamed(std::string_view name) {
    for (std::size_t input = 0; input < std::size(inputColumns); ++input) {
        if (inputColumns[input] == name)
            return input;
    }
    return std::nullopt;
}

} // namespace velor::route
