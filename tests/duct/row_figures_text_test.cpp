#include "duct/row_figures_text.h"
#include "lookup/number_text.h"
#include "lookup/table_lookup.h"
#include "support/xorshift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace velor::duct {
namespace {

std::vector<double> figureSamples() {
    XorShift random(0x2545F4914F6CDD1Du);
    const auto next = [&random] { return random.next(); };
    std::vector<double> values{
        0,    -0.0,   0.005,     0.015,   0.025,  1080.7593, 99999.995, 1e11, 9.99999999999995e10,
        1e12, -2.675, 6.5775531, 0.00005, 0.00015};
    for (int index = 0; index < 100000; ++index) {
        const double scale = std::pow(10.0, static_cast<double>(next() % 22) - 16);
        const double value = static_cast<double>(next() % 1000000007) * scale;
        values.push_back(next() % 4 == 0 ? -value : value);
    }
    return values;
}

// Figures are written straight from the integer of their rounding: the text
// must be what the window's display makes of the rounded value, at every
// scale, sign and number of places, and at the edge of fifteen digits.
TEST(FigureText, IsTheDisplayOfTheRoundedFigure) {
    for (const int places : {2, 3, 4}) {
        for (const double value : figureSamples())
            ASSERT_EQ(figureText(value, places), displayText(roundedTo(value, places)))
                << value << " at " << places;
    }
}

// A workbook holds the figure as a number: the one a reader of the CSV gets
// from its text, to the last bit.
TEST(FigureText, ShownFigureIsTheNumberItsTextReadsAs) {
    for (const int places : {1, 2, 3, 4}) {
        for (const double value : figureSamples()) {
            std::string text = figureText(value, places);
            std::replace(text.begin(), text.end(), ',', '.');
            ASSERT_EQ(shownFigure(value, places), std::strtod(text.c_str(), nullptr))
                << value << " at " << places << ": " << text;
        }
    }
}

TEST(FigureText, NothingIsAnEmptyField) {
    EXPECT_EQ(figureText(std::nullopt, 2), "");
}

} // namespace
} // namespace velor::duct
