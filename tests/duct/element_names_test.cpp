/*
 * Checks that elementNamed turns English and Russian element names into one Element, whatever the
 * letter case and whatever whitespace surrounds the name or is doubled inside it, including
 * no-break spaces. It also checks that near-misses give nothing. Each parameterized row carries
 * its own name, which operator<< prints and caseName uses for the test's name. The last test walks
 * elementNames() and checks, entry by entry, that the table and the lookup agree.
 */
#include "duct/element.h"
#include "support/case_name.h"
#include "text/name_folding.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

namespace velor::duct {
namespace {

// One row: name becomes the test's suffix, given is the text as a user types it, and element is
// what the lookup must give for it.
struct ElementCase {
    const char* name;
    std::string given;
    Element element;
};
// Prints only the row's name, so a failing row is reported by that name rather than by its
// non-ASCII text.
std::ostream& operator<<(std::ostream& out, const ElementCase& row) {
    return out << row.name;
}

class ElementNamed : public testing::TestWithParam<ElementCase> {};

TEST_P(ElementNamed, ByAnyOfItsNames) {
    EXPECT_EQ(elementNamed(GetParam().given), GetParam().element);
}

INSTANTIATE_TEST_SUITE_P(
    English, ElementNamed,
    testing::Values(ElementCase{"AsWritten", "duct", Element::Duct},
                    ElementCase{"Capitalised", "Duct", Element::Duct},
                    ElementCase{"Capitals", "INLET-CONFUSOR", Element::InletConfusor},
                    ElementCase{"SpacesAround", " \tz-elbow\u00A0", Element::ZElbow},
                    ElementCase{"Other", "Other", Element::Other}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Russian, ElementNamed,
    testing::Values(ElementCase{"Duct", "Воздуховод", Element::Duct},
                    ElementCase{"InletConfusor", "входной конфузор", Element::InletConfusor},
                    ElementCase{"InletConfusorAsTheHelpWrites", "Конфузор входной",
                                Element::InletConfusor},
                    ElementCase{"Confusor", "КОНФУЗОР", Element::Confusor},
                    ElementCase{"Contraction", "Внезапное сужение", Element::Contraction},
                    ElementCase{"Diffuser", "диффузор", Element::Diffuser},
                    ElementCase{"Expansion", "внезапное расширение", Element::Expansion},
                    ElementCase{"Bend", "Отвод", Element::Bend},
                    ElementCase{"Elbow", "колено", Element::Elbow},
                    ElementCase{"ZElbow", "Z-колено", Element::ZElbow},
                    ElementCase{"ZElbowAsFittersSay", "Утка", Element::ZElbow},
                    ElementCase{"Other", "Местное сопротивление", Element::Other},
                    ElementCase{"SpacesAroundAndInside", "\u00A0 внезапное\u00A0\u00A0сужение ",
                                Element::Contraction}),
    caseName);

// Near-misses that must give nothing: empty and whitespace-only text, a plural, a space where the
// name has none, a hyphen dropped or turned into a space ("zelbow", "z elbow"), a Latin z in a
// Russian name, a changed ending and a trailing figure.
TEST(ElementNamed, OthersAreNone) {
    for (const char* name : {"", " ", "ducts", "du ct", "з-колено", "колена", "отвод 90", "z elbow",
                             "тройник", "zelbow"}) {
        EXPECT_FALSE(elementNamed(name)) << name;
    }
}

// One set collects the names of every entry in both languages, so a Russian name that repeats an
// English one, or another entry's, fails too. The first Russian slot must be filled; later slots
// may be empty and are skipped. Comparing each name with its own folding requires the table to
// hold names already in folded form, so a name looked up as written finds its entry again.
TEST(ElementNames, AreWrittenFoldedAndEachOnce) {
    std::set<std::string_view> seen;
    for (const ElementName& entry : elementNames()) {
        EXPECT_EQ(text::FoldedName(entry.name).text(), entry.name);
        EXPECT_TRUE(seen.insert(entry.name).second) << entry.name;
        EXPECT_EQ(elementNamed(entry.name), entry.element);
        EXPECT_FALSE(entry.russianNames[0].empty()) << entry.name;
        for (const std::string_view russian : entry.russianNames) {
            if (russian.empty())
                continue;
            EXPECT_EQ(text::FoldedName(russian).text(), russian);
            EXPECT_TRUE(seen.insert(russian).second) << russian;
            EXPECT_EQ(elementNamed(russian), entry.element);
        }
    }
}

} // namespace
} // namespace velor::duct
