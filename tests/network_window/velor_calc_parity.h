#pragma once

#include "network_window/sections_table_model.h"
#include "network_window_fixture.h"

#include <QRegularExpression>
#include <QtTest>

#include <map>

// The window against velor-calc over the rows the window holds: each row's
// figures and messages, each section's loss from the fan, the summary's fan
// pressure and branches over the tolerance. Checked with QCOMPARE: a caller
// in a test function stops there on a difference.

using velor::network_window::RowsTableModel;

// Each section's loss from the fan to its end, by its number.
inline void compareSectionsWithVelorCalc(NetworkWindowFixture& network, const CalcRun& calc) {
    auto& sections = network.window.sectionsModel();
    QCOMPARE(sections.rowCount(), static_cast<int>(calc.sections.size()));
    int pathColumn = -1;
    for (int at = 0; at < sections.columnCount(); ++at)
        if (sections.headerData(at, Qt::Horizontal, Qt::DisplayRole) == QStringLiteral("ΣΔP, Па"))
            pathColumn = at;
    QVERIFY(pathColumn >= 0);
    std::map<QString, QString> pathLoss;
    for (const auto& line : calc.sections)
        pathLoss[line.at("section")] = line.at("path_loss");
    for (int line = 0; line < sections.rowCount(); ++line)
        QCOMPARE(sections.index(line, pathColumn).data().toString(),
                 pathLoss[sections.index(line, 0).data().toString()]);
}

// What velor-calc says of each line of its input on standard error.
inline std::map<int, QStringList> toldByLine(const QString& messages) {
    static const QRegularExpression told(QStringLiteral("^.*network\\.csv:(\\d+): (.*)$"));
    std::map<int, QStringList> byLine;
    for (const QString& line : messages.split('\n'))
        if (const QRegularExpressionMatch match = told.match(line); match.hasMatch())
            byLine[match.captured(1).toInt()] << match.captured(2);
    return byLine;
}

// Each row's figures as velor-calc --rows writes them, and what it says of
// the row: on standard error at its line, else in the row's own columns.
inline void compareRowsWithVelorCalc(NetworkWindowFixture& network,
                                     const QStringList& options = {}) {
    const CalcRun calc = velorCalcOver(network.window.document(), options);
    // Rows that are no network (no fan's section, a ring): nothing worked out,
    // and the window says why in velor-calc's words.
    constexpr int usageError = 2;
    if (calc.status == usageError) {
        QVERIFY(!network.window.document().worked());
        static const QRegularExpression whole(
            QStringLiteral("^velor-calc: .*network\\.csv: (.*)$"));
        int said = 0;
        for (const QString& line : calc.messages.split('\n'))
            if (const QRegularExpressionMatch why = whole.match(line); why.hasMatch()) {
                ++said;
                QVERIFY2(network.window.summaryText().contains(why.captured(1)),
                         qPrintable(network.window.summaryText() + QStringLiteral(" / ") + line));
            }
        QVERIFY2(said > 0, qPrintable(calc.messages));
        return;
    }
    const std::map<int, QStringList> told = toldByLine(calc.messages);
    RowsTableModel& rows = network.rows();
    QCOMPARE(static_cast<int>(calc.rows.size()), rows.rowCount());
    const QStringList computed{"coefficient", "velocity", "dynamic_pressure", "lambda", "friction",
                               "loss",        "total"};
    for (int row = 0; row < rows.rowCount(); ++row) {
        const auto& line = calc.rows[static_cast<std::size_t>(row)];
        for (int at = 0; at < computed.size(); ++at) {
            const QString shown = network.shown(row, rows.inputColumnCount() + at);
            QVERIFY2(shown == line.at(computed[at]),
                     qPrintable(QStringLiteral("row %1, %2: %3, velor-calc %4")
                                    .arg(row + 1)
                                    .arg(computed[at], shown, line.at(computed[at]))));
        }
        const auto toldOfRow = told.find(row + 2); // the header on line 1
        const QString error = line.at("error");
        const QString warning = line.at("warning");
        QCOMPARE(rows.messageOf(row), toldOfRow != told.end() ? toldOfRow->second.join('\n')
                                      : !error.isEmpty()      ? error
                                      : warning.isEmpty()
                                          ? QString()
                                          : QStringLiteral("предупреждение: ") + warning);
    }
    // The fan's pressure, or no main direction, and the branches over the
    // tolerance, as its summary says.
    const QString summary = network.window.summaryText();
    const QRegularExpression fan(QStringLiteral("потери (не менее )?([0-9 ,]+) Па"));
    if (const QRegularExpressionMatch said = fan.match(calc.messages); said.hasMatch())
        QVERIFY2(summary.contains(QStringLiteral("давление вентилятора ") + said.captured(1) +
                                  said.captured(2) + QStringLiteral(" Па")),
                 qPrintable(summary));
    else
        QVERIFY2(calc.messages.contains(QStringLiteral("магистраль не найдена")) &&
                     summary.contains(QStringLiteral("магистраль не найдена")),
                 qPrintable(summary));
    const QRegularExpression over(QStringLiteral("ветвей с невязкой выше допустимой: \\d+"));
    QCOMPARE(over.match(summary).captured(), over.match(calc.messages).captured());
    compareSectionsWithVelorCalc(network, calc);
}
