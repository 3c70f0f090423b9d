#include "network/tee_rows.h"

#include "lookup/checked_arithmetic.h"
#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "lookup/table_lookup.h"
#include "network/section_ducts.h"
#include "route/route_columns.h"
#include "route/row_checks.h"
#include "route/row_error.h"
#include "route/with_comma.h"

namespace velor::network {
double TeeRows::dynamicPressureOf(const Section& section) const {
    // Each section's is worked out before its rows (workOutSections) as it is
    // here: only a section whose figures failed has none.
    if (section.dynamicPressure)
        return *section.dynamicPressure;
    return route::dynamicPressureOf(airOf(section, m_input, m_settings),
                                    route::velocityOf(*section.flow, section.size()->area));
}

TeeRows::TeeRows(const std::vector<Section>& sections, const NetworkInput& input,
                 const NetworkSettings& settings)
    : m_sections(sections), m_input(input), m_settings(settings), m_passages(sections.size(), 0) {
    for (const Section& section : sections)
        if (section.parent != none && section.teePassage)
            ++m_passages[section.parent];
}

route::RowFigures TeeRows::workOut(const Section& section, std::size_t row, route::Element tee,
                                   std::vector<std::string>& warnings) const {
    using route::RowError;
    if (section.parent == none)
        throw RowError("тройник в участке у вентилятора: тройник стоит в участке после узла");
    const Section& combined = m_sections[section.parent];
    if (combined.children.size() < 2)
        throw RowError("тройника здесь нет: у участка " + quoted(combined.name) +
                       " одно продолжение");
    const bool passage = tee == route::Element::TeePass;
    if (passage && m_passages[section.parent] > 1)
        throw RowError("у участка " + quoted(combined.name) +
                       " несколько тройников на проход: проход — один");
    if (!m_input.text(row, route::inputColumnAt("zeta")).empty())
        throw RowError("zeta у тройника не задаётся: К.М.С. тройника считается по расходам и "
                       "сечениям");
    // The branch's side: its own section, or for the passage the sibling that
    // carries the most air.
    const Section* branch = &section;
    if (passage) {
        branch = nullptr;
        for (const std::size_t sibling : combined.children)
            if (&m_sections[sibling] != &section && m_sections[sibling].flow &&
                (!branch || *m_sections[sibling].flow > *branch->flow))
                branch = &m_sections[sibling];
    }
    for (const Section* known : {&combined, &section, branch})
        if (!known || !known->flow || !known->size())
            throw RowError("тройник не посчитать: не известны расход или сечение участка " +
                           quoted(known ? known->name : combined.name));

    double angle = 90;
    if (const std::string_view text = m_input.text(row, route::inputColumnAt("angle"));
        !text.empty()) {
        angle = *route::numberIn(text, "angle", "угол в градусах");
        route::checkInTable("angle", route::WithComma(text), teeAngles,
                            "угол ответвления к проходу, град.", warnings);
    }
    const double share =
        passage ? storedAsDouble(quotient(static_cast<long double>(*combined.flow) - *section.flow,
                                          *combined.flow))
                : storedAsDouble(quotient(*section.flow, *combined.flow));
    const double areaRatio = storedAsDouble(
        quotient(branch->size()->area, static_cast<long double>(combined.size()->area)));
    const double coefficient = teeCoefficient(
        m_settings.system, passage ? TeeWay::Passage : TeeWay::Branch, {share, areaRatio, angle});
    if (coefficient < 0)
        warnings.push_back(
            "К.М.С. тройника отрицательный (K = " + displayText(roundedTo(coefficient, 4)) +
            "): воздух в нём восстанавливает давление");

    route::RowFigures figures;
    figures.flow = section.flow;
    const double own = dynamicPressureOf(section);
    figures.velocity = route::velocityOf(*section.flow, section.size()->area);
    figures.dynamicPressure = own;
    figures.loss =
        storedAsDouble(static_cast<long double>(coefficient) * dynamicPressureOf(combined));
    if (own > 0)
        figures.fitting.coefficient =
            displayText(roundedTo(storedAsDouble(quotient(*figures.loss, own)), 3));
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

} // namespace velor::network
