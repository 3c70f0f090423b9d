/*
 * Checks table lookup in several layers. bracketOf places a value between two breakpoints of an
 * axis as an index and a weight. interpolate blends coefficients from such brackets along one axis
 * or over a Grid. interpolateDirectly works from the axis and value itself. roundedTo and
 * roundedSteps round results to decimal places with ties to even, and atMost and atLeast clamp. A
 * NaN placed just past a table guards against reads beyond its end.
 */
#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "lookup/table_lookup.h"
#include "support/case_name.h"
#include "support/xorshift.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace velor {
namespace {

constexpr std::array<double, 4> axis{10, 20, 30, 40};
// NaN compares unequal to everything, so a table entry that is wrongly read makes an exact check
// fail.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// index is the lower breakpoint of the pair around the value, and weight is the fraction of the
// way from it to the next.
struct BracketCase {
    const char* name;
    double value;
    std::size_t index;
    double weight;
};
std::ostream& operator<<(std::ostream& out, const BracketCase& row) {
    return out << row.name;
}

class BracketSearch : public testing::TestWithParam<BracketCase> {};

TEST_P(BracketSearch, FindsTheBreakpointsAround) {
    const Bracket found = bracketOf(axis, GetParam().value);
    EXPECT_EQ(found.index, GetParam().index);
    EXPECT_DOUBLE_EQ(found.weight, GetParam().weight);
}

// 12.5 lies a quarter of the way from 10 to 20, giving index 0 and weight 0.25. On a breakpoint
// the weight is 0 and the index is that breakpoint's, the last (3) included. Values outside the
// axis are held at the end breakpoint with weight 0, so no bracket points past the axis.
INSTANTIATE_TEST_SUITE_P(Lookup, BracketSearch,
                         testing::Values(BracketCase{"FirstBreakpoint", 10, 0, 0.0},
                                         BracketCase{"BetweenFirstTwo", 12.5, 0, 0.25},
                                         BracketCase{"InnerBreakpoint", 20, 1, 0.0},
                                         BracketCase{"JustBelowLast", 39.99, 2, 0.999},
                                         BracketCase{"LastBreakpoint", 40, 3, 0.0},
                                         BracketCase{"BelowTheAxisIsHeldAtFirst", 5, 0, 0.0},
                                         BracketCase{"AboveTheAxisIsHeldAtLast", 50, 3, 0.0}),
                         caseName);

// The cases fit c[i] + (c[i+1] − c[i]) × weight. At 15 this is 0.41 + (0.34 − 0.41) × 0.5 = 0.375.
// At 37.5 (index 2, weight 0.75) it is 0.27 − 0.03 × 0.75 = 0.2475.
TEST(LinearInterpolation, BlendsTheNeighboursSubtractionFirst) {
    constexpr std::array<double, 4> coefficients{0.41, 0.34, 0.27, 0.24};
    EXPECT_DOUBLE_EQ(interpolate(coefficients, bracketOf(axis, 15)), 0.375);
    EXPECT_DOUBLE_EQ(interpolate(coefficients, bracketOf(axis, 37.5)), 0.2475);
}

TEST(LinearInterpolation, AtABreakpointReadsOnlyThatCoefficient) {
    // A NaN right after the table would poison any read past its end.
    constexpr std::array<double, 5> padded{0.41, 0.34, 0.27, 0.24, nan};
    // The span shows four values while the NaN stays in memory right behind them. At the last
    // breakpoint, reading the zero-weight neighbour would give NaN, since NaN × 0 is NaN, and the
    // exact check would fail.
    const std::span<const double> coefficients(padded.data(), 4);
    EXPECT_EQ(interpolate(coefficients, bracketOf(axis, 40)), 0.24);
    EXPECT_EQ(interpolate(coefficients, bracketOf(axis, 20)), 0.34);
}

// An unevenly spaced row axis, so row weights differ from the column weights of the evenly spaced
// axis.
constexpr std::array<double, 3> rowAxis{0.1, 0.15, 0.6};

// Every pair of breakpoints must give its grid cell exactly, the last row and column included.
TEST(BilinearInterpolation, BreakpointsPickTheGridCell) {
    constexpr Grid<3, 4> grid{{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}};
    for (std::size_t row = 0; row < rowAxis.size(); ++row)
        for (std::size_t column = 0; column < axis.size(); ++column)
            EXPECT_EQ(
                interpolate(grid, bracketOf(rowAxis, rowAxis[row]), bracketOf(axis, axis[column])),
                grid[row][column])
                << "row " << row << ", column " << column;
}

// Row 0.375 lies halfway from 0.15 to 0.6 (0.225 of 0.45), so the two row results are blended with
// weight 0.5. The 1e-15 tolerance allows last-bit differences in the order of operations.
TEST(BilinearInterpolation, AlongTheColumnsThenBetweenTheRows) {
    constexpr Grid<3, 4> grid{
        {{0.41, 0.34, 0.27, 0.24}, {0.39, 0.29, 0.22, 0.18}, {0.29, 0.20, 0.15, 0.13}}};
    // Rows 0.15 and 0.6 at a quarter of the way from 10 to 20: 0.365 and 0.2675.
    EXPECT_NEAR(interpolate(grid, bracketOf(rowAxis, 0.375), bracketOf(axis, 12.5)),
                0.365 + (0.2675 - 0.365) * 0.5, 1e-15);
}

// Row 0.15 is breakpoint 1 with weight 0, so the NaN row must not be read. Column 15 blends 5 and
// 6 to exactly 5.5.
TEST(BilinearInterpolation, ARowBreakpointDoesNotReadTheNextRow) {
    constexpr Grid<3, 4> grid{{{1, 2, 3, 4}, {5, 6, 7, 8}, {nan, nan, nan, nan}}};
    EXPECT_EQ(interpolate(grid, bracketOf(rowAxis, 0.15), bracketOf(axis, 15)), 5.5);
}

// The direction-change tables' own expression against the stored-weight form.
constexpr std::array<double, 3> zAxis{0, 0.4, 0.6};
constexpr std::array<double, 3> zCoefficients{0, 0.62, 0.9};

// interpolateDirectly takes the axis, the coefficients and the value instead of a bracket.
// Rounding to three places exposes the last-bit difference, because 0.3875 is a tie at that place.
TEST(DirectInterpolation, KeepsTheLastBitThatAStoredWeightLoses) {
    // 0.62 × 0.25 / 0.4 = 0.38749999...; the stored weight 0.625 gives 0.3875 and rounds up.
    EXPECT_EQ(displayText(roundedTo(interpolateDirectly(zAxis, zCoefficients, 0.25), 3)), "0,387");
    EXPECT_EQ(displayText(roundedTo(interpolate(zCoefficients, bracketOf(zAxis, 0.25)), 3)),
              "0,388");
}

// 0.5 lies halfway from 0.4 to 0.6, giving 0.62 + 0.28 × 0.5 = 0.76, compared within a few units
// in the last place. Values outside the axis are held at the end coefficients, and the NaN past
// the end is never read.
TEST(DirectInterpolation, BreakpointsAndEndsReadNoFurther) {
    constexpr std::array<double, 4> padded{0, 0.62, 0.9, nan};
    const std::span<const double> coefficients(padded.data(), 3);
    EXPECT_EQ(interpolateDirectly(zAxis, coefficients, 0.4), 0.62);
    EXPECT_EQ(interpolateDirectly(zAxis, coefficients, 0.6), 0.9);
    EXPECT_EQ(interpolateDirectly(zAxis, coefficients, 7), 0.9);
    EXPECT_EQ(interpolateDirectly(zAxis, coefficients, -1), 0);
    EXPECT_DOUBLE_EQ(interpolateDirectly(zAxis, coefficients, 0.5), 0.76);
}

struct RoundingCase {
    const char* name;
    double value;
    int places;
    const char* shown;
};
std::ostream& operator<<(std::ostream& out, const RoundingCase& row) {
    return out << row.name;
}

class ResultRounding : public testing::TestWithParam<RoundingCase> {};

// The cases fit a count of steps of 10^-places, taken as the value over a step held in double and
// rounded to nearest with ties to even. 0.0625 over the double nearest 0.001, which lies a little
// above it, falls just below 62.5 and gives 0,062. 0.0125 falls just above 12.5 and gives 0,013.
// At zero places, 2.5 gives 2 and 3.5 gives 4.
TEST_P(ResultRounding, RoundsToNearestWithTiesToEven) {
    EXPECT_EQ(displayText(roundedTo(GetParam().value, GetParam().places)), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Lookup, ResultRounding,
                         testing::Values(RoundingCase{"ExactTieDown", 0.0025, 3, "0,002"},
                                         RoundingCase{"ExactTieUp", 0.0035, 3, "0,004"},
                                         RoundingCase{"QuotientJustBelowTie", 0.0625, 3, "0,062"},
                                         RoundingCase{"QuotientJustAboveTie", 0.0125, 3, "0,013"},
                                         RoundingCase{"NegativeTie", -0.0025, 3, "-0,002"},
                                         RoundingCase{"FourPlaces", 0.12346, 4, "0,1235"},
                                         RoundingCase{"WholeNumbersTieToEven", 2.5, 0, "2"},
                                         RoundingCase{"WholeNumbersTieUpToEven", 3.5, 0, "4"},
                                         RoundingCase{"FifteenPlaces", 0.1 + 0.2, 15, "0,3"}),
                         caseName);

// The rounding's own nearest whole number against the library's nearbyint,
// over many scaled values of every size that fits 64 bits, ties included.
TEST(ResultRounding, StepsAsTheLibraryRoundsThem) {
    // Each draw takes 0 to 7 places and 53 random bits scaled by 2^(exponent − 53), so magnitudes
    // fall below 2^exponent, with the exponent running from −20 to 41.
    XorShift random(20261213);
    for (int draw = 0; draw < 200000; ++draw) {
        const int places = static_cast<int>(random.next() % 8);
        const int exponent = static_cast<int>(random.next() % 62) - 20;
        long double value =
            std::ldexp(static_cast<long double>(random.next() >> 11), exponent - 53);
        if (draw % 4 == 0) // a tie at the step: half a step over a whole number of them
            value =
                (std::nearbyint(value * std::pow(10.0L, places)) + 0.5L) / std::pow(10.0L, places);
        if (draw % 2 == 0)
            value = -value;
        // A step count at or beyond about 2^63 (9.22e18) cannot be held in 64 bits, so such draws
        // are skipped.
        const long double scaled = value / (1.0L / std::pow(10.0L, places));
        if (!(std::fabs(scaled) < 9.2e18L))
            continue;
        // The step itself is a double, as roundedSteps divides by it.
        const long double byStep =
            value / static_cast<long double>(static_cast<double>(1.0L / std::pow(10.0L, places)));
        // Under the default rounding mode, nearbyint rounds ties to even, the rule the cases above
        // expect.
        EXPECT_EQ(roundedSteps(value, places), static_cast<std::int64_t>(std::nearbyint(byStep)))
            << static_cast<double>(value) << " at " << places;
    }
}

// A double's steps, most often worked out in double, against the long double
// quotient they must equal: values of every size, and those a few bits from
// the half between two steps, where the two ways part if either is wrong.
TEST(ResultRounding, ADoublesStepsAreThoseOfItsLongDoubleQuotient) {
    XorShift random(20261214);
    // A FloatError leaves its optional empty, so two refusals also agree, while a refusal on one
    // side and a result on the other do not.
    const auto bothOf = [](double value, int places) {
        std::optional<std::int64_t> fast;
        std::optional<std::int64_t> exact;
        try {
            fast = roundedSteps(value, places);
        } catch (const FloatError&) {
        }
        try {
            exact = roundedSteps(static_cast<long double>(value), places);
        } catch (const FloatError&) {
        }
        return std::pair{fast, exact};
    };
    for (int draw = 0; draw < 400000; ++draw) {
        // Places run from −1 (a step of 10) to 7, and every third draw adds 8, reaching 15.
        const int places = static_cast<int>(random.next() % 9) - 1 + (draw % 3 == 0 ? 8 : 0);
        const int exponent = static_cast<int>(random.next() % 80) - 30;
        double value = std::ldexp(static_cast<double>(random.next() >> 11), exponent - 53);
        // Half the draws start at the double nearest a half step and then move up to four units in
        // the last place, toward zero or away from it, where a wrong rounding would show.
        if (draw % 2 == 0) {
            // Near a half step: the double nearest it, and a few bits either side.
            const double steps = std::nearbyint(value * std::pow(10.0, places));
            value = (steps + 0.5) / std::pow(10.0, places);
            const auto bits = static_cast<int>(random.next() % 9) - 4;
            for (int bit = 0; bit < std::abs(bits); ++bit)
                value = std::nextafter(value, bits < 0 ? 0.0 : HUGE_VAL);
        }
        if (random.next() % 2 == 0)
            value = -value;
        const auto [fast, exact] = bothOf(value, places);
        EXPECT_EQ(fast, exact) << std::hexfloat << value << " at " << places;
    }
    // NaN and the infinities must be treated alike both ways, 2^60 at two places needs more than
    // 2^63 steps, and −2^53 and the signed zeros are exact edges.
    for (const double odd : {std::nan(""), HUGE_VAL, -HUGE_VAL, 0x1p60, -0x1p53, 0.0, -0.0}) {
        const auto [fast, exact] = bothOf(odd, 2);
        EXPECT_EQ(fast, exact) << odd;
    }
}

TEST(ResultRounding, FailsWhenTheScaledValueLeavesSixtyFourBits) {
    // 9000 × 10^15 = 9e18 still fits below 2^63 ≈ 9.223e18. 9300 × 10^15 and 10^16 × 10^3 = 10^19
    // do not fit, and they must fail as an invalid operation.
    EXPECT_NO_THROW(roundedTo(9000, 15));
    for (double value : {9300.0, -9300.0, 1e16}) {
        const int places = value == 1e16 ? 3 : 15;
        try {
            roundedTo(value, places);
            ADD_FAILURE() << "no failure for " << value;
        } catch (const FloatError& error) {
            EXPECT_EQ(error.fault(), FloatFault::InvalidOperation) << value;
        }
    }
}

// A value on the bound stays as it is, and one past it is replaced by the bound. A value inside is
// kept: atLeast(12, 10) is 12.
TEST(Clamping, StrictTestsKeepAValueOnTheBound) {
    EXPECT_EQ(atMost(40, 40), 40);
    EXPECT_EQ(atMost(40.5, 40), 40);
    EXPECT_EQ(atLeast(10, 10), 10);
    EXPECT_EQ(atLeast(-5, 10), 10);
    EXPECT_EQ(atLeast(12, 10), 12);
}

} // namespace
} // namespace velor
