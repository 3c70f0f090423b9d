#include "network/flows.h"

#include "lookup/number_text.h"

#include <cmath>

namespace velor::network {
namespace {

constexpr double flowTolerance = 0.01; // of the children's sum

// In the general format: a flow of any size can be told.
std::string flowText(double flow) {
    return displayText(flow) + " м³/ч";
}

} // namespace

std::optional<std::string> flowRefused(double flow, std::string_view text) {
    if (flow > 0)
        return std::nullopt;
    return "flow «" + std::string(text) + "»: расход должен быть больше нуля (м³/ч)";
}

void sumFlows(std::vector<Section>& sections, const Tree& tree) {
    for (auto at = tree.order.rbegin(); at != tree.order.rend(); ++at) {
        Section& section = sections[*at];
        const Figure givenFlow = section.flow;
        if (section.children.empty()) {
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
        if (unknown) {
            // A given flow would stand for a sum that is not known: what it
            // leaves out of the branches' figures is not known either.
            section.flow.reset();
            section.failAfter("не известен расход: участок " + quoted(unknown->name) +
                              " не рассчитан");
        } else if (givenFlow) {
            if (std::fabs(*givenFlow - sum) > flowTolerance * sum)
                section.warn("расход " + flowText(*givenFlow) +
                             " отличается от суммы расходов ответвлений " + flowText(sum) +
                             " больше чем на 1 %");
        } else {
            section.flow = sum;
        }
    }
}

} // namespace velor::network
