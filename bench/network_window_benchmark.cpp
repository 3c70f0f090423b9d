#include "network_generator.h"
#include "network_window/network_document.h"
#include "network_window/network_window.h"
#include "network_window/rows_table_model.h"
#include "network_window/rows_table_view.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

// What the network window does as an engineer types a flow: the edit as an
// undo command, the model computed again, every view told, and the window
// painted whole, in one go; on Qt's offscreen platform.

namespace {

void networkWindowEdit(benchmark::State& state) {
    const auto sections = static_cast<std::size_t>(state.range(0));
    velor::network_window::NetworkWindow window;
    QString why;
    if (!window.openNetwork(generatedNetwork(sections), why)) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    window.show();
    velor::network_window::RowsTableModel& rows = window.rowsModel();
    int flow = 0;
    while (rows.headerData(flow, Qt::Horizontal, Qt::DisplayRole) != QStringLiteral("flow"))
        ++flow;
    // A row that gives a flow: an end's, near the top, where the view shows it.
    int end = 0;
    while (rows.index(end, flow).data(Qt::EditRole).toString().isEmpty())
        ++end;
    const QModelIndex typed = rows.index(end, flow);
    window.rowsView().scrollTo(typed);
    // The first computation after the first edit keeps what every row gives.
    rows.setData(typed, QStringLiteral("4"), Qt::EditRole);
    (void)window.grab();
    int edits = 0;
    for (auto _ : state) {
        rows.setData(typed, ++edits % 2 ? QStringLiteral("3") : QStringLiteral("4"), Qt::EditRole);
        (void)window.grab();
    }
    if (window.document().worked() == nullptr)
        state.SkipWithError("the network was not worked out");
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(networkWindowEdit)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
