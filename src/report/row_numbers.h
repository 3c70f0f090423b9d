#pragma once

#include "duct/row.h"
#include "duct/row_figures_text.h"

#include <array>
#include <cstddef>
#include <limits>
#include <optional>

// A row's computed figures as the numbers a report's cells hold: each as the
// CSV shows it, rounded to its places.

namespace velor::report {

// A number cell left empty.
inline constexpr double noFigure = std::numeric_limits<double>::quiet_NaN();

// A row's computed figures as numbers, in the order of their columns: its
// flow, its coefficient, its measured figures, the running total; each as
// the CSV shows it, noFigure where it shows none.
struct RowNumbers {
    static constexpr std::size_t coefficient = 1;
    static constexpr std::size_t firstMeasured = 2;
    static constexpr std::size_t total = firstMeasured + std::size(duct::measuredFigures);
    std::array<double, total + 1> figures = filled();

private:
    static constexpr std::array<double, total + 1> filled() {
        std::array<double, total + 1> none{};
        none.fill(noFigure);
        return none;
    }
};

// A figure as the CSV shows it; noFigure for none.
double shownOrNone(const std::optional<double>& value, int places);

// figures: nothing for a row that failed.
RowNumbers rowNumbersOf(const duct::RowFigures* figures, std::optional<double> total);

} // namespace velor::report
