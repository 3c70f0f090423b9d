#pragma once

#include <array>
#include <cstddef>
#include <limits>

// The span of a table's axis, for telling a user that an input was held at an
// end of it. Each calculator keeps its axes next to its arithmetic and checks
// them against its published range at compile time.

namespace velor {

struct TableRange {
    double low;
    double high = std::numeric_limits<double>::infinity(); // none: the table goes on

    constexpr bool holds(double value) const { return value >= low && value <= high; }
};

template <std::size_t Size>
constexpr bool spans(const std::array<double, Size>& axis, TableRange range) {
    return axis.front() == range.low && axis.back() == range.high;
}

} // namespace velor
