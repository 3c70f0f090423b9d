/*
 * Works a whole network out and reports on it. workOut starts the row listener and reads the rows
 * into sections and a tree, stopping with Unusable diagnostics if they do not form one. Otherwise
 * it sums flows, takes ducts, works out the sections, balances them, fails what cannot be shown
 * and fills the summary. report then sends the sink the rows' diagnostics by line, then each
 * section's warnings and untold failure, and counts them.
 */
#include "network/network_run.h"

#include "duct/columns.h"
#include "network/balancing.h"
#include "network/fan_pressure.h"
#include "network/flows.h"
#include "network/section_ducts.h"
#include "network/section_losses.h"
#include "network/sections.h"
#include "network/showable.h"
#include "network/topology.h"

#include <algorithm>

namespace velor::network {
namespace {

using table::Diagnostic;

// The rows' diagnostics in the file's order, then the sections'.
void report(table::DiagnosticSink& sink, WorkedNetwork& network, RowReports& rows) {
    NetworkSummary& summary = network.summary;
    summary.failedRows = rows.failed;
    summary.rowsNotCounted = rows.notCounted;
    // Stable, so diagnostics on one line keep the order they were told in.
    std::stable_sort(
        rows.diagnostics.begin(), rows.diagnostics.end(),
        [](const Diagnostic& one, const Diagnostic& other) { return one.line < other.line; });
    for (const Diagnostic& diagnostic : rows.diagnostics)
        sink.report(diagnostic);
    std::vector<long> warned; // the lines that warn, for the summary to count once each
    for (const Diagnostic& diagnostic : rows.diagnostics)
        if (diagnostic.kind == Diagnostic::Kind::Warning)
            warned.push_back(diagnostic.line);
    // A failure is told once, where it arose: not again by the sections it
    // leaves without their flow or path (their own columns say so).
    for (const Section& section : network.sections) {
        if (section.failed())
            ++summary.failedSections;
        const bool errorTold = !section.failed() || section.errorToldElsewhere;
        if (section.warnings().empty() && errorTold)
            continue;
        // Each section reported needs at least one row; all its diagnostics go on its first row's
        // line.
        const long firstLine = network.input.rows.line(section.rows.front());
        const std::string named = "участок " + quoted(section.name) + ": ";
        if (!section.warnings().empty())
            warned.push_back(firstLine);
        for (const std::string& warning : section.warnings())
            sink.report({firstLine, Diagnostic::Kind::Warning, named + warning});
        if (!errorTold)
            sink.report({firstLine, Diagnostic::Kind::RowFailed, named + section.error()});
    }
    std::sort(warned.begin(), warned.end());
    summary.warnedRows = std::unique(warned.begin(), warned.end()) - warned.begin();
    if (const std::optional<Diagnostic> warning = fanPressureWarning(summary))
        sink.report(*warning);
}

} // namespace

std::optional<WorkedNetwork> workOut(const NetworkInput& input, SectionGrouping& grouping,
                                     table::DiagnosticSink& sink, const NetworkSettings& settings,
                                     RowListener* rows, KeptWork* kept) {
    WorkedNetwork network{input, {}, {}, settings.sizes, {}, {}, {}};
    // start comes first so a listener can size itself to the rows before any is told.
    if (rows)
        rows->start(network.input);
    Tree tree;
    {
        ReadSections read = sectionsOf(network.input, grouping, network.lists.rows);
        network.sections = std::move(read.sections);
        tree = treeOf(network.sections, read.parentRows, network.input, std::move(read.names),
                      network.lists.children);
    }
    if (!tree.problems.empty()) {
        for (const std::string& problem : tree.problems)
            sink.report({0, Diagnostic::Kind::Unusable, "сеть не дерево: " + problem});
        return std::nullopt;
    }
    sumFlows(network.sections, tree);
    network.knownSizes = KnownSizes(network.sizes);
    takeDucts(network.sections, network.input, settings, network.knownSizes);
    RowReports reports{rows, {}, 0, 0, kept ? &kept->sectionRows : nullptr};
    workOutSections(network.sections, network.input, grouping.unplaced, settings, reports);
    MainDirection main = balance(network.sections, network.lists.diaphragms, tree, settings,
                                 kept ? &kept->openings : nullptr);
    failWhatCannotBeShown(network.sections, network.lists.diaphragms, network.input);

    NetworkSummary& summary = network.summary;
    summary.sections = static_cast<long>(network.sections.size());
    // Names are read from main.sections before it is moved into network.mainDirection below.
    for (const std::size_t section : main.sections)
        summary.mainDirection.emplace_back(network.sections[section].name);
    summary.mainLoss = main.loss;
    summary.overTolerance = main.overTolerance;
    network.mainDirection = std::move(main.sections);
    summary.system = settings.system;
    // Last, so it counts the failures set by every step above.
    report(sink, network, reports);
    return network;
}

} // namespace velor::network
