#include "network/section_losses.h"

#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "network/tee_rows.h"
#include "route/carry_down.h"
#include "route/element.h"
#include "route/route_columns.h"
#include "route/row_error.h"
#include "route/row_outcome.h"

namespace velor::network {
namespace {

bool isTransition(std::optional<route::Element> element) {
    return element && route::isTransition(*element);
}

// The section's velocity and Pд, whatever its rows.
void airOfSection(Section& section) {
    if (!section.flow || !section.size)
        return;
    try {
        section.velocity = route::velocityOf(*section.flow, section.size->area());
        section.dynamicPressure = route::dynamicPressureOf(section.air, *section.velocity);
    } catch (const Failure& failure) {
        section.velocity.reset();
        section.fail(route::failureText(failure));
    }
}

class SectionRows {
public:
    SectionRows(std::vector<Section>& sections, const NetworkInput& input,
                std::vector<RowResult>& results, const NetworkSettings& settings)
        : m_input(input), m_results(results), m_settings(settings),
          m_tees(sections, input, settings) {}

    void workOut(Section& section) {
        // What every row of the section takes unless it gives its own: the
        // section's flow, and the temperature its duct gives.
        SectionAir air{section.flow ? displayText(*section.flow) : std::string(), {}};
        if (section.ductRow != none)
            air.temperature =
                m_input.text(m_input.rows[section.ductRow], route::inputColumnAt("temperature"));
        // The air is in the duct's section until a transition leads it into its size2.
        std::string airSection = section.sizeText;
        double total = 0;
        bool counted = true;
        bool teeSeen = false;
        for (const std::size_t index : section.rows) {
            const InputRow& row = m_input.rows[index];
            RowResult& result = m_results[index];
            const std::optional<route::Element> element =
                route::elementNamed(m_input.text(row, route::inputColumnAt("element")));
            const bool tee =
                element == route::Element::TeePass || element == route::Element::TeeBranch;
            try {
                route::checkRowFields(row.fields, m_input.columns.width, row.cut);
                if (tee && teeSeen)
                    throw route::RowError("второй тройник в участке: у участка тройник один");
                teeSeen = teeSeen || tee;
                if (tee)
                    result.figures = m_tees.workOut(section, row, *element, result.warnings);
                else
                    result.figures = rowFigures(row, index == section.ductRow, element,
                                                section.sizeText, air, airSection);
            } catch (const route::RowError& failure) {
                result.error = failure.what();
            } catch (const Failure& failure) {
                result.error = route::failureText(failure);
            }
            if (!result.error.empty()) {
                result.figures.reset();
                section.fail("строка " + std::to_string(row.line) + ": " + result.error);
                continue;
            }
            route::RowFigures& figures = *result.figures;
            result.warnings.insert(result.warnings.end(), figures.warnings.begin(),
                                   figures.warnings.end());
            if (index == section.ductRow) {
                section.frictionFactor = figures.frictionFactor;
                section.friction = figures.friction;
                section.frictionLoss = figures.loss;
            }
            if (!figures.loss) {
                counted = false;
                result.warnings.push_back(route::lossNotCounted(figures.lossNeeds));
            } else {
                total += *figures.loss;
                result.total = total;
            }
            if (isTransition(element))
                airSection = m_input.text(row, route::inputColumnAt("size2"));
        }
        if (!counted)
            section.warnings.push_back("потери некоторых строк не посчитаны: в сумме их нет");
        if (section.failed()) {
            // Its rows' figures stand, but the section's do not: say so on them.
            for (const std::size_t index : section.rows)
                if (m_results[index].error.empty())
                    m_results[index].sectionFailed =
                        "участок «" + section.name + "» не рассчитан: " + section.error;
            return;
        }
        section.loss = total;
        section.localLoss = total - section.frictionLoss.value_or(0);
    }

private:
    struct SectionAir {
        std::string flow;
        std::string_view temperature;
    };

    // A row as a route row, with the section's flow and temperature; the duct
    // with the size given or chosen; a fitting without a size takes the air's
    // section as a route row takes the one above it.
    route::RowFigures rowFigures(const InputRow& row, bool isDuct,
                                 std::optional<route::Element> element, const std::string& ductSize,
                                 const SectionAir& air, const std::string& airSection) const {
        route::RowTexts texts = route::rowTextsOf(row.fields, m_input.columns);
        if (!air.flow.empty())
            texts.flow = air.flow;
        if (texts.temperature.empty())
            texts.temperature = air.temperature;
        if (isDuct && !ductSize.empty())
            texts.size = ductSize;
        else if (!isDuct && !isTransition(element))
            texts.carriedSize = airSection;
        return route::workOut(texts, m_settings.route);
    }

    const NetworkInput& m_input;
    std::vector<RowResult>& m_results;
    const NetworkSettings& m_settings;
    TeeRows m_tees;
};

} // namespace

void workOutSections(std::vector<Section>& sections, const NetworkInput& input,
                     std::vector<RowResult>& results, const NetworkSettings& settings) {
    for (Section& section : sections)
        airOfSection(section);
    SectionRows rows(sections, input, results, settings);
    for (Section& section : sections)
        rows.workOut(section);
    warnOfBranchesWithoutTees(sections);
}

} // namespace velor::network
