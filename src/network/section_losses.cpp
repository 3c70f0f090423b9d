#include "network/section_losses.h"

#include "lookup/checked_arithmetic.h"
#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "lookup/table_lookup.h"
#include "network/tee_rows.h"
#include "route/element.h"
#include "route/route_columns.h"
#include "route/row_error.h"
#include "route/row_figures_text.h"

namespace velor::network {
namespace {

bool isTransition(std::optional<route::Element> element) {
    using route::Element;
    return element == Element::InletConfusor || element == Element::Confusor ||
           element == Element::Contraction || element == Element::Diffuser ||
           element == Element::Expansion;
}

route::RowTexts textsOf(const NetworkInput& input, const InputRow& row) {
    route::RowTexts texts;
    for (std::size_t column = 0; column < std::size(route::inputColumns); ++column)
        route::columnText(texts, column) = input.text(row, column);
    return texts;
}

// The section's velocity and Pд, whatever its rows.
void airOfSection(Section& section) {
    if (!section.flow || !section.size)
        return;
    section.velocity = route::velocityOf(*section.flow, section.size->area());
    section.dynamicPressure = route::dynamicPressureOf(section.air, *section.velocity);
}

class SectionRows {
public:
    SectionRows(std::vector<Section>& sections, const NetworkInput& input,
                std::vector<RowResult>& results, const NetworkSettings& settings)
        : m_input(input), m_results(results), m_settings(settings),
          m_tees(sections, input, settings) {}

    void workOut(Section& section) {
        const std::string flow = section.flow ? displayText(*section.flow) : std::string();
        // The air is in the duct's section until a transition leads it into its size2.
        std::string airSection = section.sizeText;
        double total = 0;
        bool counted = true;
        for (const std::size_t index : section.rows) {
            const InputRow& row = m_input.rows[index];
            RowResult& result = m_results[index];
            const std::optional<route::Element> element =
                route::elementNamed(m_input.text(row, route::inputColumnAt("element")));
            try {
                checkFields(row);
                if (element == route::Element::TeePass || element == route::Element::TeeBranch)
                    result.figures = m_tees.workOut(section, row, *element, result.warnings);
                else
                    result.figures = rowFigures(row, index == section.ductRow, element,
                                                section.sizeText, flow, airSection);
            } catch (const route::RowError& failure) {
                result.error = failure.what();
            } catch (const Failure& failure) {
                result.error = route::failureText(failure);
            }
            if (!result.error.empty()) {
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
                result.warnings.push_back("потери не посчитаны: нет " +
                                          std::string(figures.lossNeeds));
            } else {
                total += *figures.loss;
                result.total = total;
            }
            if (isTransition(element)) {
                const std::string_view size2 = m_input.text(row, route::inputColumnAt("size2"));
                airSection = size2;
            }
        }
        if (!counted)
            section.warnings.push_back("потери некоторых строк не посчитаны");
        if (section.failed())
            return;
        section.loss = total;
        section.localLoss = total - section.frictionLoss.value_or(0);
    }

private:
    void checkFields(const InputRow& row) const {
        if (row.cut)
            throw route::RowError("поле длиннее 1 МБ обрезано");
        const std::size_t given = route::withoutTrailingEmpty(row.fields).size();
        if (given > m_input.columns.width)
            throw route::RowError("в строке " + std::to_string(given) + " полей, а в заголовке " +
                                  std::to_string(m_input.columns.width));
    }

    // A row as a route row, with the section's flow; the duct with the size
    // given or chosen, a fitting without a size in the air's section.
    route::RowFigures rowFigures(const InputRow& row, bool isDuct,
                                 std::optional<route::Element> element, const std::string& ductSize,
                                 const std::string& flow, const std::string& airSection) const {
        route::RowTexts texts = textsOf(m_input, row);
        if (!flow.empty())
            texts.flow = flow;
        if (isDuct)
            texts.size = ductSize;
        else if (texts.size.empty() && !isTransition(element))
            texts.size = airSection;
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
    warnOfNodesWithoutTees(sections, input);
}

} // namespace velor::network
