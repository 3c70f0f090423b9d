/*
 * Works out the figures of each tee row from the flows and sizes of three sections: its own
 * section, the combined parent section and the branch beside it. It also warns of branch points
 * whose tees are missing, and of passages that change size without a transition. The constructor
 * counts tee passages under each parent once. workOut then checks where the tee stands, picks the
 * branch side and reads one angle for the tee. It hands share, area ratio and angle to
 * teeCoefficient. The loss is that coefficient times the combined section's Pд, while the velocity
 * and Pд shown are those of the row's own section.
 */
#include "network/tee_rows.h"

#include "duct/carry_down.h"
#include "duct/columns.h"
#include "duct/row_checks.h"
#include "duct/row_error.h"
#include "lookup/checked_arithmetic.h"
#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "lookup/table_lookup.h"
#include "network/section_ducts.h"
#include "text/with_comma.h"

#include <algorithm>
#include <cmath>

namespace velor::network {
double TeeRows::dynamicPressureOf(const Section& section) const {
    // Each section's is worked out before its rows (workOutSections) as it is
    // here: only a section whose figures failed has none.
    if (section.dynamicPressure)
        return *section.dynamicPressure;
    // Reached only for a section whose figures failed: the air comes from the input and settings,
    // the velocity from the section's own flow and size.
    return duct::dynamicPressureOf(airOf(section, m_input, m_settings), section.velocityOfFlow());
}

TeeRows::TeeRows(const std::vector<Section>& sections, const NetworkInput& input,
                 const NetworkSettings& settings, const std::vector<bool>& failedBefore)
    : m_sections(sections), m_input(input), m_settings(settings), m_passages(sections.size(), 0),
      m_failedBefore(failedBefore) {
    // A parent with two passage children is refused only when one of those passages is worked out.
    for (const Section& section : sections)
        if (section.parent != none && section.teePassage)
            ++m_passages[section.parent];
}

std::string_view TeeRows::angleTextOf(const Section& branch) const {
    for (const std::size_t row : branch.rows)
        if (m_input.element(row) == duct::Element::TeeBranch)
            return m_input.text(row, duct::inputColumnAt("angle"));
    return {};
}

duct::RowFigures TeeRows::workOut(const Section& section, std::size_t row, duct::Element tee,
                                  std::vector<std::string>& warnings, bool told) const {
    using duct::RowError;
    // A section without a parent has no combined section for the tee to refer to.
    if (section.parent == none)
        throw RowError("тройник в участке у вентилятора: тройник стоит в участке после узла");
    const Section& combined = m_sections[section.parent];
    // With a single child, the parent is no branch point at all.
    if (combined.children.size() < 2)
        throw RowError("тройника здесь нет: у участка " + quoted(combined.name) +
                       " одно продолжение");
    const bool passage = tee == duct::Element::TeePass;
    if (passage && m_passages[section.parent] > 1)
        throw RowError("у участка " + quoted(combined.name) +
                       " несколько тройников на проход: проход — один");
    // A typed zeta is refused rather than left unused, since the coefficient is always computed
    // here.
    if (!m_input.text(row, duct::inputColumnAt("zeta")).empty())
        throw RowError("zeta у тройника не задаётся: К.М.С. тройника считается по расходам и "
                       "сечениям");
    // The branch's side: its own section, or for the passage the sibling that
    // carries the most air.
    const Section* branch = &section;
    if (passage) {
        branch = nullptr;
        // Siblings without a flow are skipped, and only a strictly greater flow replaces the pick,
        // so of equal flows the first child wins. With no sibling flow, branch stays null and the
        // check below throws a RowError naming the combined section.
        for (const std::size_t sibling : combined.children)
            if (&m_sections[sibling] != &section && m_sections[sibling].flow &&
                (!branch || *m_sections[sibling].flow > *branch->flow))
                branch = &m_sections[sibling];
    }
    // A section that had failed before any rows were worked out gives FailureFollows naming it,
    // not this row's own error. The snapshot is read rather than live flags, since the other
    // thread may fail a section meanwhile.
    for (const Section* known : {&combined, &section, branch}) {
        if (known && m_failedBefore[static_cast<std::size_t>(known - m_sections.data())] &&
            (!known->flow || !known->size()))
            throw FailureFollows("тройник не посчитать: не рассчитан участок " +
                                 quoted(known->name));
        if (!known || !known->flow || !known->size())
            throw RowError("тройник не посчитать: не известны расход или сечение участка " +
                           quoted(known ? known->name : combined.name));
    }

    // One tee, one angle: the branch's, which the passage takes.
    const std::string_view angleText = angleTextOf(*branch);
    const double angle =
        angleText.empty() ? 90 : *duct::numberIn(angleText, "angle", "угол в градусах");
    // A passage row may repeat the angle but must match the branch's; for example, 45 against 60
    // throws. A blank own angle is not compared.
    if (passage) {
        const std::string_view own = m_input.text(row, duct::inputColumnAt("angle"));
        const std::optional<double> ownAngle = duct::numberIn(own, "angle", "угол в градусах");
        if (ownAngle && *ownAngle != angle)
            throw RowError("это один тройник: угол прохода " + std::string(own) +
                           ", а ответвления " + quoted(branch->name) + " " +
                           (angleText.empty() ? std::string("90") : std::string(angleText)));
    }
    // Only a typed angle is checked against the data's range; the default 90 lies at its end, and
    // teeCoefficient clamps the angle in any case.
    if (!angleText.empty())
        duct::checkInTable("angle", text::WithComma(angleText), teeAngles,
                           "угол ответвления к проходу, град.", warnings);
    // For the passage, the share is the part not going straight on: combined 1000 m³/h with
    // passage 700 gives 0,3. For the branch, 300 of 1000 also gives 0,3.
    const double share =
        passage ? storedAsDouble(quotient(static_cast<long double>(*combined.flow) - *section.flow,
                                          *combined.flow))
                : storedAsDouble(quotient(*section.flow, *combined.flow));
    // For the passage, the branch area is that of the sibling carrying the most air, as
    // TeeGeometry requires.
    const double areaRatio = storedAsDouble(
        quotient(branch->size()->area, static_cast<long double>(combined.size()->area)));
    const double coefficient = teeCoefficient(
        m_settings.system, passage ? TeeWay::Passage : TeeWay::Branch, {share, areaRatio, angle});

    duct::RowFigures figures;
    figures.flow = section.flow;
    const double own = dynamicPressureOf(section);
    figures.velocity = section.velocityOfFlow();
    figures.dynamicPressure = own;
    // K is referred to w_c, so it multiplies the combined section's Pд, not the own one.
    figures.loss =
        storedAsDouble(static_cast<long double>(coefficient) * dynamicPressureOf(combined));
    // ζ is loss over own Pд: 12 Pa over 40 Pa gives 0,3. With own Pд zero, no coefficient is set.
    if (own > 0) {
        // Its failures stand whether or not it is told.
        const double rounded = duct::roundedCoefficientOfLoss(*figures.loss, own);
        if (told)
            figures.fitting.coefficient = displayText(rounded);
    }
    return figures;
}

void warnOfBranchesWithoutTees(std::vector<Section>& sections) {
    const auto hasTee = [](const Section& section) {
        return section.teePassage || section.teeBranch;
    };
    for (Section& node : sections) {
        if (node.children.size() < 2)
            continue;
        std::size_t withTees = 0;
        for (const std::size_t child : node.children)
            withTees += hasTee(sections[child]) ? 1 : 0;
        // When no child has a tee, the node is warned once instead of warning every child.
        if (withTees == 0) {
            node.warn("в узле нет тройников: их потери не учтены");
            continue;
        }
        for (const std::size_t child : node.children)
            if (!hasTee(sections[child]))
                sections[child].warn("в узле " + quoted(node.name) +
                                     " у этого участка нет тройника: его потери "
                                     "не учтены");
    }
}

void warnOfPassagesOfAnotherSize(std::vector<Section>& sections, const NetworkInput& input) {
    // For example, with a combined area of 0,1 m², passages from 0,09 to 0,11 m² pass, and 0,08 m²
    // warns.
    constexpr double sameAreaWithin = 0.1; // of the combined section's
    for (Section& passage : sections) {
        if (!passage.teePassage || passage.parent == none)
            continue;
        const std::optional<SectionSize> own = passage.size();
        const std::optional<SectionSize> combined = sections[passage.parent].size();
        if (!own || !combined ||
            std::fabs(own->area - combined->area) <= sameAreaWithin * combined->area)
            continue;
        // A transition row in the passage's own section accounts for the change of size; rows of
        // no known element do not count.
        const bool transition =
            std::any_of(passage.rows.begin(), passage.rows.end(), [&input](std::uint32_t row) {
                const std::optional<duct::Element> element = input.element(row);
                return element && duct::isTransition(*element);
            });
        if (transition)
            continue;
        const bool narrower = own->area < combined->area;
        passage.warn(std::string("сечение прохода ") + (narrower ? "меньше" : "больше") +
                     " сборного участка " + quoted(sections[passage.parent].name) +
                     ", а перехода нет: потери на " + (narrower ? "сужение" : "расширение") +
                     " не учтены");
    }
}

} // namespace velor::network
