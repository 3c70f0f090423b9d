#include "network/network_run.h"

#include "network/balancing.h"
#include "network/flows.h"
#include "network/section_ducts.h"
#include "network/section_losses.h"
#include "network/sections.h"
#include "network/showable.h"
#include "network/topology.h"

namespace velor::network {
namespace {

using route::Diagnostic;

void report(route::DiagnosticSink& sink, WorkedNetwork& network) {
    NetworkSummary& summary = network.summary;
    for (std::size_t index = 0; index < network.input.rows.size(); ++index) {
        const RowResult& result = network.rows[index];
        const long line = network.input.rows[index].line;
        for (const std::string& warning : result.warnings)
            sink.report({line, Diagnostic::Kind::Warning, warning});
        if (!result.error.empty()) {
            ++summary.failedRows;
            sink.report({line, Diagnostic::Kind::RowFailed, result.error});
        } else if (result.figures && !result.figures->loss) {
            ++summary.rowsNotCounted;
        }
    }
    for (const Section& section : network.sections) {
        const std::string named = "участок «" + section.name + "»: ";
        for (const std::string& warning : section.warnings)
            sink.report({section.firstLine, Diagnostic::Kind::Warning, named + warning});
        const std::string& error = section.failed() ? section.error : section.pathError;
        if (!error.empty()) {
            ++summary.failedSections;
            sink.report({section.firstLine, Diagnostic::Kind::RowFailed, named + error});
        }
    }
}

} // namespace

std::optional<WorkedNetwork> workOutNetwork(std::FILE* in, route::DiagnosticSink& sink,
                                            const NetworkSettings& settings,
                                            route::TextEncoding encoding) {
    std::optional<NetworkInput> input = readNetwork(in, sink, encoding);
    if (!input)
        return std::nullopt;
    WorkedNetwork network{std::move(*input), {}, {}, {}};
    network.sections = sectionsOf(network.input, network.rows);
    const Tree tree = treeOf(network.sections);
    if (!tree.problems.empty()) {
        for (const std::string& problem : tree.problems)
            sink.report({0, Diagnostic::Kind::Unusable, "сеть не дерево: " + problem});
        return std::nullopt;
    }
    sumFlows(network.sections, tree);
    takeDucts(network.sections, network.input, settings);
    workOutSections(network.sections, network.input, network.rows, settings);
    const MainDirection main = balance(network.sections, tree, settings);
    failWhatCannotBeShown(network.sections, network.rows);

    NetworkSummary& summary = network.summary;
    summary.sections = static_cast<long>(network.sections.size());
    for (const std::size_t section : main.sections)
        summary.mainDirection.push_back(network.sections[section].name);
    summary.mainLoss = main.loss;
    summary.overTolerance = main.overTolerance;
    report(sink, network);
    return network;
}

} // namespace velor::network
