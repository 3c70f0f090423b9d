#include "network/showable.h"

#include "lookup/failures.h"
#include "route/row_figures_text.h"

#include <cmath>

namespace velor::network {
namespace {

// Rounding to fewer places never fails where rounding to more does not, so
// every figure is tried at the most places any column shows.
constexpr int mostPlaces = 4;

// Below it a figure is a whole number of steps of 10^-mostPlaces well within
// 64 bits, which is all the rounding asks: most figures need no trying.
constexpr double surelyShowable = 1e14;

bool showable(const std::optional<double>& value) {
    if (!value || std::fabs(*value) < surelyShowable)
        return true;
    try {
        route::figureText(value, mostPlaces);
        return true;
    } catch (const Failure&) {
        return false;
    }
}

bool allShowable(std::initializer_list<std::optional<double>> values) {
    for (const std::optional<double>& value : values)
        if (!showable(value))
            return false;
    return true;
}

} // namespace

void failWhatCannotBeShown(std::vector<Section>& sections) {
    for (Section& section : sections) {
        if (!showable(section.flow))
            section.flow.reset();
        // The balancing's figures are shown whatever became of the section.
        if (!allShowable({section.residual, section.diaphragmZeta, section.diaphragmShare,
                          section.diaphragmDiameter})) {
            section.residual.reset();
            section.diaphragmZeta.reset();
            section.diaphragmShare.reset();
            section.diaphragmDiameter.reset();
            section.fail(tooLarge);
        }
        if (!allShowable({section.flow, section.velocity, section.dynamicPressure,
                          section.frictionFactor, section.friction, section.frictionLoss,
                          section.localLoss(), section.loss, section.pathLoss}) ||
            (section.localLoss() && section.dynamicPressure && *section.dynamicPressure > 0 &&
             !showable(*section.localLoss() / *section.dynamicPressure)))
            section.fail(tooLarge);
    }
}

bool rowShowable(const route::RowFigures& figures, std::optional<double> total) {
    return allShowable({figures.velocity, figures.dynamicPressure, figures.frictionFactor,
                        figures.friction, figures.loss, total});
}

} // namespace velor::network
