#include "network/flows.h"

#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "route/route_columns.h"
#include "route/row_error.h"
#include "route/row_figures_text.h"
#include "route/with_comma.h"

#include <cmath>

namespace velor::network {
namespace {

constexpr double flowTolerance = 0.01; // of the children's sum

// In the general format: a flow of any size can be told.
std::string flowText(double flow) {
    return displayText(flow) + " м³/ч";
}

// A number of a section's row; nothing when empty or no number (the row then
// fails on it by itself).
std::optional<double> numberOf(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    try {
        return parseNumber(route::WithComma(text));
    } catch (const Failure&) {
        return std::nullopt;
    }
}

// The first text a column has on the section's rows.
std::string_view givenOnAnyRow(const Section& section, const NetworkInput& input,
                               std::size_t column) {
    for (const std::size_t row : section.rows)
        if (const std::string_view text = input.text(input.rows[row], column); !text.empty())
            return text;
    return {};
}

void sumFlows(std::vector<Section>& sections, const Tree& tree) {
    for (auto at = tree.order.rbegin(); at != tree.order.rend(); ++at) {
        Section& section = sections[*at];
        if (section.children.empty()) {
            section.flow = section.givenFlow;
            if (!section.flow)
                section.fail("у конечного участка нужен расход (flow)");
            continue;
        }
        double sum = 0;
        const Section* unknown = nullptr;
        for (const std::size_t child : section.children) {
            if (!sections[child].flow)
                unknown = &sections[child];
            else
                sum += *sections[child].flow;
        }
        if (section.givenFlow) {
            section.flow = section.givenFlow;
            if (!unknown && std::fabs(*section.givenFlow - sum) > flowTolerance * sum)
                section.warnings.push_back("расход " + flowText(*section.givenFlow) +
                                           " отличается от суммы расходов ответвлений " +
                                           flowText(sum) + " больше чем на 1 %");
        } else if (unknown) {
            section.fail("расход не известен: не известен расход участка «" + unknown->name + "»");
        } else {
            section.flow = sum;
        }
    }
}

bool isAuto(std::string_view text) {
    return text == "auto" || text == "AUTO" || text == "Auto" || text == "авто";
}

// The smallest standard size that keeps the velocity within the limit.
void chooseSize(Section& section, const NetworkInput& input, const InputRow& duct,
                const NetworkSettings& settings) {
    const bool rectangular = input.text(duct, route::inputColumnAt("shape")) == "rect";
    const DuctShape shape = rectangular ? DuctShape::Rectangular : DuctShape::Round;
    double limit = settings.maxVelocity;
    if (const std::string_view vmax = givenOnAnyRow(section, input, route::inputColumnAt("vmax"));
        !vmax.empty()) {
        const std::optional<double> given = numberOf(vmax);
        if (!given || !(*given > 0))
            return section.fail("vmax «" + std::string(vmax) +
                                "»: ожидается скорость в м/с больше нуля");
        limit = *given;
    }
    if (!section.flow)
        return section.fail("размер auto не подобрать: расход участка не известен");
    if (const std::optional<SizeChoice> chosen =
            smallestFitting(settings.sizes, shape, *section.flow, limit)) {
        section.sizeText = chosen->candidate.text;
        section.size = chosen->candidate.size;
        return;
    }
    const std::optional<SizeChoice> largest = largestOf(settings.sizes, shape, *section.flow);
    if (!largest)
        return section.fail(rectangular ? "размер auto: в списке размеров нет прямоугольных"
                                        : "размер auto: в списке размеров нет круглых");
    section.fail("размер auto: ни один стандартный размер не подходит — в наибольшем, " +
                 largest->candidate.text + ", скорость " +
                 route::figureInMessage(largest->velocity, route::velocityPlaces) +
                 " м/с больше vmax " + displayText(limit) + " м/с");
}

void takeDuct(Section& section, const NetworkInput& input, const NetworkSettings& settings) {
    section.air = settings.route.air;
    if (section.ductRow == none)
        return;
    const InputRow& duct = input.rows[section.ductRow];
    section.lengthText = input.text(duct, route::inputColumnAt("length"));
    section.length = numberOf(section.lengthText).value_or(0);
    try {
        section.air = route::airOf(settings.route,
                                   numberOf(input.text(duct, route::inputColumnAt("temperature"))));
    } catch (const Failure&) {
        // the duct's row fails on it by itself
    }
    const std::string_view size = input.text(duct, route::inputColumnAt("size"));
    if (isAuto(size))
        return chooseSize(section, input, duct, settings);
    if (size.empty())
        return;
    try {
        section.size = route::ductSizeOf(size, "size");
        section.sizeText = size;
    } catch (const route::RowError& error) {
        section.fail(error.what());
    } catch (const Failure& failure) {
        section.fail(route::failureText(failure));
    }
}

} // namespace

void workOutFlows(std::vector<Section>& sections, const Tree& tree, const NetworkInput& input,
                  const NetworkSettings& settings) {
    sumFlows(sections, tree);
    for (Section& section : sections)
        takeDuct(section, input, settings);
}

} // namespace velor::network
