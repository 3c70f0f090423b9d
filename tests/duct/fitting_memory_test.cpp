/*
 * Checks rememberedFittingOf against fittingOf. For each pair of inputs that differ in one field,
 * the remembered fitting must equal the freshly worked one, also when asked again after the other
 * input. Inputs holds one text per column, empty meaning not given; textsOf turns it into
 * FittingTexts, parsing a size only when one is given. shownOf reduces a Fitting to what is shown,
 * so results are compared by their coefficient, derived lines and warnings. A last test checks
 * that a failing call throws every time and leaves the earlier fitting still retrievable.
 */
#include "duct/fitting_memory.h"

#include "duct/row_error.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// A remembered fitting is the one its own inputs give: a fitting asked right
// after one that differs from it in a single input is worked out anew.

namespace velor::duct {
namespace {

// Aggregate initialisation in the cases fills these fields in declaration order, so
// {Element::Bend, "", "", "", "90", "1"} gives angle 90 and n 1, with every other field empty.
struct Inputs {
    Element element;
    const char* size = "";
    const char* size2 = "";
    const char* length = "";
    const char* angle = "";
    const char* n = "";
    const char* radius = "";
    const char* correction = "";
    const char* mounting = "";
    const char* shape = "";
    const char* zeta = "";
};

// Empty text yields nullopt, so an absent size is never parsed; otherwise "size" goes to
// ductSizeOf as the column's name.
std::optional<DuctSize> sizeOf(const char* text) {
    if (*text == '\0')
        return std::nullopt;
    return ductSizeOf(text, "size");
}

// The brace list must follow FittingTexts' field order: both sizes first, then length, angle, n,
// radius, correction, mounting, shape and zeta.
FittingTexts textsOf(const Inputs& inputs) {
    return {sizeOf(inputs.size), sizeOf(inputs.size2), inputs.length,   inputs.angle, inputs.n,
            inputs.radius,       inputs.correction,    inputs.mounting, inputs.shape, inputs.zeta};
}

// Defaulted equality lets whole results be compared and printed by gtest in a single assertion.
struct Shown {
    std::string coefficient;
    std::vector<std::string> derived;
    std::vector<std::string> warnings;
    bool operator==(const Shown&) const = default;
};

// Each derived entry becomes one string of its caption, a space and its text (for example "R/Dэкв
// 2,5"), so a changed caption fails as surely as a changed value.
Shown shownOf(const Fitting& fitting) {
    Shown shown{fitting.coefficient, {}, fitting.warnings};
    for (const Derived& derived : fitting.derived)
        shown.derived.push_back(std::string(derived.caption) + " " + derived.text);
    return shown;
}

struct MemoryCase {
    const char* name;
    Inputs before;
    Inputs after; // the same but for one input
};
std::ostream& operator<<(std::ostream& out, const MemoryCase& row) {
    return out << row.name;
}

class FittingMemory : public testing::TestWithParam<MemoryCase> {};

// The ASSERT_NE guards the case itself: if the changed input altered nothing shown, memory that
// returned a stale fitting would still pass. Asking for before, after and before again catches
// memory that answers with the first fitting it kept, and memory that answers with the last.
TEST_P(FittingMemory, GivesTheFittingOfItsOwnInputs) {
    const MemoryCase& row = GetParam();
    const FittingTexts before = textsOf(row.before);
    const FittingTexts after = textsOf(row.after);
    const Shown first = shownOf(fittingOf(row.before.element, before));
    const Shown second = shownOf(fittingOf(row.after.element, after));
    ASSERT_NE(first, second) << "the case changes nothing that is shown";
    EXPECT_EQ(shownOf(rememberedFittingOf(row.before.element, before)), first);
    EXPECT_EQ(shownOf(rememberedFittingOf(row.after.element, after)), second);
    EXPECT_EQ(shownOf(rememberedFittingOf(row.before.element, before)), first);
}

INSTANTIATE_TEST_SUITE_P(
    OneInputChanged, FittingMemory,
    testing::Values(MemoryCase{"Element",
                               {Element::Bend, "", "", "", "90", "1"},
                               {Element::Elbow, "", "", "", "90", "1"}},
                    MemoryCase{"Angle",
                               {Element::Bend, "", "", "", "90", "1"},
                               {Element::Bend, "", "", "", "45", "1"}},
                    MemoryCase{"N",
                               {Element::Bend, "", "", "", "90", "1"},
                               {Element::Bend, "", "", "", "90", "2"}},
                    MemoryCase{"Radius",
                               {Element::Bend, "200", "", "", "90", "", "0,2"},
                               {Element::Bend, "200", "", "", "90", "", "0,4"}},
                    MemoryCase{"SizeRoundOrRectangular",
                               {Element::Elbow, "200", "", "", "90"},
                               {Element::Elbow, "400x200", "", "", "90"}},
                    MemoryCase{"SizeSides",
                               {Element::Elbow, "400x200", "", "", "90"},
                               {Element::Elbow, "200x400", "", "", "90"}},
                    MemoryCase{"Size2",
                               {Element::Confusor, "200", "100", "0,5"},
                               {Element::Confusor, "200", "150", "0,5"}},
                    MemoryCase{"Length",
                               {Element::Confusor, "200", "100", "0,5"},
                               {Element::Confusor, "200", "100", "0,2"}},
                    MemoryCase{"Correction",
                               {Element::Elbow, "", "", "", "90", "", "", "0,9", "", "rect"},
                               {Element::Elbow, "", "", "", "90", "", "", "1,1", "", "rect"}},
                    MemoryCase{"Mounting",
                               {Element::InletConfusor, "", "", "", "30", "0,1", "", "", "flush"},
                               {Element::InletConfusor, "", "", "", "30", "0,1", "", "", "free"}},
                    MemoryCase{"Zeta",
                               {Element::Other, "", "", "", "", "", "", "", "", "", "2"},
                               {Element::Other, "", "", "", "", "", "", "", "", "", "3"}}),
    caseName);

// The bend without n must fail on both calls, so a failure is not remembered as a result. The bend
// asked first must still give what it gave before the failures.
TEST(FittingMemoryFailure, FailsEachTimeAndKeepsWhatItHad) {
    const Inputs bend{Element::Bend, "", "", "", "90", "1"};
    const Shown kept = shownOf(rememberedFittingOf(Element::Bend, textsOf(bend)));
    // Only the angle is given here, so the bend lacks n.
    const Inputs lacking{Element::Bend, "", "", "", "90"};
    for (int time = 0; time < 2; ++time)
        EXPECT_THROW(rememberedFittingOf(Element::Bend, textsOf(lacking)), RowError);
    EXPECT_EQ(shownOf(rememberedFittingOf(Element::Bend, textsOf(bend))), kept);
}

} // namespace
} // namespace velor::duct
