/*
 * Builds the one-line summary of a NetworkDocument. Where no network was worked out, it gives the
 * reasons the file was unusable. Otherwise it joins these parts with "; ": the system, the fan's
 * pressure and flow when there is a main direction, and the counts of branches over tolerance and
 * of rows with errors or warnings.
 */
#include "network_window/summary_line.h"

#include "duct/row_figures_text.h"
#include "network/network_run.h"
#include "network/section_columns.h"
#include "network/system_name.h"
#include "network_window/network_document.h"
#include "network_window/qt_text.h"

#include <QStringList>

namespace velor::network_window {
namespace {

// Why nothing was worked out: what velor-calc says of the file as a whole.
QString unusable(const NetworkDocument& document) {
    // Only Unusable diagnostics are gathered. If there are none, the line ends right after the
    // colon.
    QStringList why;
    for (const table::Diagnostic& told : document.told())
        if (told.kind == table::Diagnostic::Kind::Unusable)
            why << qText(told.text);
    return QStringLiteral("Сеть не рассчитана: ") + why.join(QStringLiteral("; "));
}

} // namespace

QString summaryOf(const NetworkDocument& document) {
    const network::WorkedNetwork* network = document.worked();
    // A null worked() means there is no network, and the reason line stands in for the whole
    // summary.
    if (!network)
        return unusable(document);
    const network::NetworkSummary& summary = network->summary;
    QStringList parts;
    parts << qText(network::systemName(summary.system)) + QStringLiteral(" система");
    if (network->mainDirection.empty()) {
        parts << qText(network::noMainDirection);
    } else {
        // The first section of the main direction is the fan's. Its own flow is shown below.
        const network::Section& fan = network->sections[network->mainDirection.front()];
        parts << QStringLiteral("давление вентилятора ") +
                     (network::lossesWhole(summary) ? QString() : QStringLiteral("не менее ")) +
                     qText(duct::figureInMessage(summary.mainLoss, duct::pressurePlaces)) +
                     QStringLiteral(" Па");
        // When the fan section has no flow, only the flow part is left out; the pressure still
        // shows.
        if (fan.flow)
            parts << QStringLiteral("расход ") +
                         qText(duct::figureInMessage(*fan.flow, network::flowPlaces)) +
                         QStringLiteral(" м³/ч");
    }
    // The counts are written even when they are zero.
    parts << QStringLiteral("ветвей с невязкой выше допустимой: %1").arg(summary.overTolerance);
    parts << QStringLiteral("строк с ошибками: %1, с предупреждениями: %2")
                 .arg(summary.failedRows)
                 .arg(summary.warnedRows);
    return parts.join(QStringLiteral("; "));
}

} // namespace velor::network_window
