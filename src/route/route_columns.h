#pragma once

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

} // namespace velor::route
