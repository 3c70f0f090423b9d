#include "lookup/failures.h"
#include "network/orifice.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace velor::network {
namespace {

// ζ = ((1 − n) + 0,707·(1 − n)^0,375)² / n², worked with Python's floats.
TEST(Orifice, ZetaOfAnOpening) {
    EXPECT_NEAR(orificeZeta(0.5), 4.36953408, 5e-8);
    EXPECT_NEAR(orificeZeta(0.01), 28707.8945772, 5e-7);
    EXPECT_EQ(orificeZeta(1), 0);
}

// ζ 5 in a Ø200 duct: n = 0,47998, an opening of 200·√n = Ø138,6.
TEST(Orifice, OpeningOfAWorkedDiaphragm) {
    const double share = orificeOpenShare(5);
    EXPECT_NEAR(share, 0.47998, 5e-6);
    EXPECT_NEAR(200 * std::sqrt(share), 138.6, 0.05);
}

struct OpeningCase {
    const char* name;
    double share;
};
std::ostream& operator<<(std::ostream& out, const OpeningCase& row) {
    return out << row.name;
}

class OrificeRoundTrip : public testing::TestWithParam<OpeningCase> {};

// ζ changes by about twice n's relative change or less, so its stored
// rounding leaves the opening within a few units of its last bit.
TEST_P(OrificeRoundTrip, GivesBackTheOpening) {
    const double share = GetParam().share;
    EXPECT_DOUBLE_EQ(orificeOpenShare(orificeZeta(share)), share);
}

INSTANTIATE_TEST_SUITE_P(Openings, OrificeRoundTrip,
                         testing::Values(OpeningCase{"AlmostShut", 0.01}, OpeningCase{"Tenth", 0.1},
                                         OpeningCase{"Third", 1.0 / 3}, OpeningCase{"Half", 0.5},
                                         OpeningCase{"NineTenths", 0.9},
                                         OpeningCase{"AlmostOpen", 0.99}),
                         caseName);

TEST(Orifice, NoLossNeedsNoDiaphragm) {
    EXPECT_EQ(orificeOpenShare(0), 1);
    EXPECT_EQ(orificeOpenShare(-2.5), 1);
}

// Over the whole range of ζ the opening is where ζ crosses the one asked
// for: its ζ is not above it, the next smaller double's is not below it
// (both within the rounding of ζ to a double).
TEST(Orifice, OpeningIsWhereZetaCrossesTheOneAsked) {
    for (double zeta = 1e-9; zeta < 1e300; zeta *= 1.37) {
        const double share = orificeOpenShare(zeta);
        ASSERT_GT(share, 0) << zeta;
        ASSERT_LT(share, 1) << zeta;
        EXPECT_LE(orificeZeta(share), zeta * (1 + 1e-15)) << zeta;
        EXPECT_GE(orificeZeta(std::nextafter(share, 0.0)), zeta * (1 - 1e-15)) << zeta;
    }
}

// ζ 1e12: n ≈ 1,707/√ζ, found by bisection in Python as 1,7069978e-6.
TEST(Orifice, HugeLossLeavesASliverOpen) {
    EXPECT_NEAR(orificeOpenShare(1e12), 1.7069978e-6, 5e-13);
    const double largest = orificeOpenShare(std::numeric_limits<double>::max());
    EXPECT_GT(largest, 0);
    EXPECT_LT(largest, 1e-150);
}

TEST(Orifice, RefusesWhatIsNoOpening) {
    EXPECT_THROW(orificeZeta(0), FloatError);
    EXPECT_THROW(orificeZeta(1.5), FloatError);
    EXPECT_THROW(orificeZeta(-0.5), FloatError);
    EXPECT_THROW(orificeOpenShare(std::nan("")), FloatError);
}

} // namespace
} // namespace velor::network
