#pragma once

#include "network/balancing.h"
#include "network/kept_section_rows.h"
#include "network/known_sizes.h"
#include "network/network_input.h"
#include "network/network_model.h"
#include "network/network_settings.h"
#include "network/section_grouping.h"
#include "table/diagnostics.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A whole network: its rows grouped into sections, checked to be one tree,
// worked out from its ends to the fan and back, and balanced. Sections and rows that fail are
// reported to the sink; every other part of the tree is still worked out. Writing the results is
// the caller's (network_output.h), which knows where they go.

namespace velor::network {

struct NetworkSummary {
    long sections = 0;
    long failedSections = 0;
    long failedRows = 0;
    long rowsNotCounted = 0;
    std::vector<std::string> mainDirection; // the sections' names, from the fan
    double mainLoss = 0;                    // Pa
    int overTolerance = 0;
    long warnedRows = 0; // distinct lines with a warning, a row's or its section's
    System system = System::Supply;
};

// Whether every loss is in the sums: failed sections and rows without a loss
// leave theirs out, and the main direction's loss is then a least one.
constexpr bool lossesWhole(const NetworkSummary& summary) {
    return summary.failedSections == 0 && summary.failedRows == 0 && summary.rowsNotCounted == 0;
}

// Said when no path to the network's ends is worked out.
inline constexpr std::string_view noMainDirection =
    "магистраль не найдена: ни один путь до конца сети не рассчитан";

struct WorkedNetwork {
    const NetworkInput& input; // the sections' texts are views of its rows
    std::vector<Section> sections;
    SectionLists lists;    // what the sections' rows and children are views of
    SizeSeries sizes;      // what the chosen sizes' texts are views of
    KnownSizes knownSizes; // what the sections' sizes are views of
    NetworkSummary summary;
    std::vector<std::size_t> mainDirection; // its sections, from the fan
};

// What a model keeps of one computation for the next once it is edited: what
// each section's rows gave, each diaphragm's opening.
struct KeptWork {
    KeptSectionRows sectionRows;
    KeptOpenings openings;
};

// Nothing when the rows are no tree: the diagnostics say why. The input's
// columns are placed; grouping has taken every row's section name. rows, when
// given, is told of every row's figures: the network keeps only its sections'.
// kept, when given, keeps what each section's rows give, and gives it again
// to a section whose rows and figures before them are what they were; and
// the diaphragms' openings alike.
std::optional<WorkedNetwork> workOut(const NetworkInput& input, SectionGrouping& grouping,
                                     table::DiagnosticSink& sink, const NetworkSettings& settings,
                                     RowListener* rows = nullptr, KeptWork* kept = nullptr);

} // namespace velor::network
