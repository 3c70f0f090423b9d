#pragma once

#include "network_window/network_document.h"
#include "network_window/network_window.h"
#include "network_window/rows_table_model.h"
#include "network_window/rows_table_view.h"
#include "shell/application_setup.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <map>

// The network window opened on the example network, shown and active, and
// what velor-calc makes of the rows it holds.

using velor::network_window::NetworkWindow;

// A CSV line's fields: quoted ones unquoted, their doubled quotes single.
inline QStringList csvFields(const QString& line) {
    QStringList fields{QString()};
    bool quoted = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const QChar c = line[at];
        if (quoted && c == '"' && at + 1 < line.size() && line[at + 1] == '"')
            fields.back() += line[++at];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ';' && !quoted)
            fields << QString();
        else
            fields.back() += c;
    }
    return fields;
}

// A CSV file velor-calc wrote: each line's fields by the header's names.
using CsvLines = std::vector<std::map<QString, QString>>;

// Nothing when velor-calc wrote no such file.
inline CsvLines csvLines(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    const QStringList header = csvFields(lines.front());
    CsvLines read;
    for (qsizetype line = 1; line < lines.size(); ++line) {
        const QStringList fields = csvFields(lines[line]);
        auto& named = read.emplace_back();
        for (qsizetype at = 0; at < header.size(); ++at)
            named[header[at]] = at < fields.size() ? fields[at] : QString();
    }
    return read;
}

// velor-calc network over the rows as the window holds them.
struct CalcRun {
    int status = 0;
    CsvLines sections;
    CsvLines rows;
    QString messages;
};

inline CalcRun velorCalcOver(const velor::network_window::NetworkDocument& document,
                             const QStringList& options = {}) {
    QTemporaryDir folder;
    QByteArray text;
    const auto line = [&text](const std::vector<std::string>& cells) {
        for (std::size_t at = 0; at < cells.size(); ++at) {
            QByteArray cell = QByteArray::fromStdString(cells[at]);
            // Quoted where it holds what would split it, as a spreadsheet saves it.
            if (cell.contains(';') || cell.contains('"') || cell.contains('\n'))
                cell = '"' + cell.replace("\"", "\"\"") + '"';
            (text += at ? ";" : "") += cell;
        }
        text += '\n';
    };
    line(document.header());
    for (std::size_t row = 0; row < document.rowCount(); ++row)
        line(document.rowCells(row));
    QFile input(folder.filePath("network.csv"));
    if (!input.open(QIODevice::WriteOnly) || input.write(text) != text.size())
        qFatal("the network was not written");
    input.close();
    QProcess calc;
    calc.start(QStringLiteral(VELOR_CALC),
               QStringList{"network", input.fileName(), "-o", folder.filePath("sections.csv"),
                           "--rows", folder.filePath("rows.csv")} +
                   options);
    if (!calc.waitForFinished(20000))
        qFatal("velor-calc did not finish");
    return {calc.exitCode(), csvLines(folder.filePath("sections.csv")),
            csvLines(folder.filePath("rows.csv")), QString::fromUtf8(calc.readAllStandardError())};
}

// Typed as a person does, letters no ASCII key gives (Cyrillic) too.
inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

class NetworkWindowFixture {
public:
    // The window as `velor --network` opens it: a new system, or the example.
    enum Start { NewSystem, ExampleNetwork };

    explicit NetworkWindowFixture(Start start = ExampleNetwork) {
        static const bool setUp = (setUpApplication(*qApp), true);
        Q_UNUSED(setUp);
        QString why;
        if (start == ExampleNetwork &&
            !window.openNetworkFile(QStringLiteral(EXAMPLES "/network.csv"), why))
            qFatal("%s", qPrintable(why));
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the window did not become active");
    }

    velor::network_window::RowsTableView& view() { return window.rowsView(); }
    velor::network_window::RowsTableModel& rows() { return window.rowsModel(); }

    // The column of a heading of the file's own.
    int column(const QString& heading) {
        for (int at = 0; at < rows().columnCount(); ++at)
            if (rows().headerData(at, Qt::Horizontal, Qt::DisplayRole).toString() == heading)
                return at;
        qFatal("no column %s", qPrintable(heading));
    }

    QString shown(int row, int column) { return rows().index(row, column).data().toString(); }

    // Types into a cell as a person does: goes to it, types (the first key
    // opens its editor over what stood there) and presses Enter.
    void type(int row, int column, const QString& text) {
        view().setFocus();
        view().setCurrentIndex(rows().index(row, column));
        typeText(&view(), text.left(1));
        typeText(QApplication::focusWidget(), text.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // Every computed column's text of every row.
    QStringList figures() {
        QStringList all;
        for (int row = 0; row < rows().rowCount(); ++row)
            for (int at = rows().inputColumnCount(); at < rows().columnCount(); ++at)
                all << shown(row, at);
        return all;
    }

    NetworkWindow window;
};
