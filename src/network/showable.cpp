#include "network/showable.h"

#include "duct/row_figures_text.h"
#include "lookup/failures.h"
#include "network/section_ducts.h"
#include "network/split_work.h"

#include <cmath>

namespace velor::network {
namespace {

// Rounding to fewer places never fails where rounding to more does not, so
// every figure is tried at the most places any column shows.
constexpr int mostPlaces = 4;

// Below it a figure is a whole number of steps of 10^-mostPlaces well within
// 64 bits, which is all the rounding asks: most figures need no trying.
constexpr double surelyShowable = 1e14;

} // namespace

bool showable(const std::optional<double>& value) {
    if (!value || std::fabs(*value) < surelyShowable)
        return true;
    try {
        duct::figureText(value, mostPlaces);
        return true;
    } catch (const Failure&) {
        return false;
    }
}

namespace {

bool allShowable(std::initializer_list<std::optional<double>> values) {
    for (const std::optional<double>& value : values)
        if (!showable(value))
            return false;
    return true;
}

} // namespace

void failWhatCannotBeShown(std::vector<Section>& sections, std::vector<Diaphragm>& diaphragms,
                           const NetworkInput& input) {
    // Each section and its diaphragm are its own: the halves are tried on two threads.
    splitInTwo(sections.size(), [&](int, std::size_t first, std::size_t last) {
        Diaphragm unfitted; // what a section without a diaphragm shows
        for (std::size_t at = first; at < last; ++at) {
            Section& section = sections[at];
            Diaphragm& diaphragm =
                section.diaphragm == none ? unfitted : diaphragms[section.diaphragm];
            // Its velocity is its flow's in its size: neither is shown.
            if (!showable(section.flow)) {
                section.flow.reset();
                section.fail(tooLarge);
            }
            // The balancing's figures are shown whatever became of the section.
            if (!allShowable({section.residual, diaphragm.zeta, diaphragm.share,
                              boreOf(diaphragm, section)})) {
                section.residual.reset();
                diaphragm = Diaphragm{};
                section.fail(tooLarge);
            }
            if (!allShowable({section.flow, section.velocity(), section.dynamicPressure,
                              section.frictionFactor, section.friction, section.frictionLoss,
                              section.localLoss(), section.loss, section.pathLoss}) ||
                (section.localLoss() && section.dynamicPressure && *section.dynamicPressure > 0 &&
                 !showable(*section.localLoss() / *section.dynamicPressure)))
                section.fail(tooLarge);
            // A duct in rows whose lengths cannot be read fails on them itself.
            if (section.moreDucts && !summedLengthOf(section, input))
                section.fail(tooLarge);
        }
    });
}

bool rowShowable(const duct::RowFigures& figures, std::optional<double> total) {
    return allShowable({figures.velocity, figures.dynamicPressure, figures.frictionFactor,
                        figures.friction, figures.loss, total});
}

} // namespace velor::network
