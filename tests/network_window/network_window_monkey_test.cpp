/*
 * Runs a seeded random walk of edits on the example network through NetworkWindowFixture and
 * checks the result against velor-calc along the way and at the end. Each step draws a row and an
 * input column from XorShift, then one of eight outcomes: three of them type a text, and insert,
 * remove, paste, undo and redo take one each. After every step the table's row count must match
 * the document's. The figures are compared with velor-calc every 25 steps and at the end, and
 * undoing the whole stack must give back the figures the window opened with.
 */
#include "network_window/row_edit_actions.h"
#include "network_window_fixture.h"
#include "support/xorshift.h"
#include "velor_calc_parity.h"

#include <QAction>
#include <QClipboard>
#include <QUndoStack>
#include <QtTest>

// A person's random walk over the rows' table: typing anything into any
// cell, putting rows in and taking them out, pasting blocks, undoing and
// redoing. Whatever the walk, the window ends with velor-calc's figures for
// the rows it then holds, and undoing the whole walk gives back the file's.
// VELOR_MONKEY_ACTIONS and VELOR_MONKEY_SEED lengthen or change the walk.

namespace {

// What a person types into a cell: the file's own kinds of text and slips.
const QStringList typedTexts{"",
                             "0",
                             "1",
                             "250",
                             "400x200",
                             "auto",
                             "0,2",
                             "1,5",
                             "3.5",
                             "-1",
                             "1e9",
                             "90",
                             "45",
                             "отвод",
                             "колено",
                             "bend",
                             "tee-pass",
                             "tee-branch",
                             "other",
                             "device",
                             "воздуховод",
                             "duct",
                             "x",
                             "«»;\"",
                             "1 200",
                             "2",
                             "7",
                             "14",
                             "100000",
                             "нечто",
                             "тройник на проход",
                             "0,0001",
                             "5000",
                             "99999999999999999999"};

QString pick(XorShift& random, const QStringList& from) {
    // Reduces the next random number modulo the list's size, so any index from 0 to size minus 1
    // can come out.
    return from[static_cast<qsizetype>(random.next() % static_cast<std::uint64_t>(from.size()))];
}

int below(XorShift& random, int count) {
    // Zero for an empty or negative count, so an index can still be drawn when the table has no
    // rows.
    return count <= 0 ? 0 : static_cast<int>(random.next() % static_cast<std::uint64_t>(count));
}

// Falls back to the default when the variable is unset or is not an unsigned number, because an
// empty string fails to parse; a set value of 0 is taken as it stands.
std::uint64_t fromEnvironment(const char* name, std::uint64_t otherwise) {
    bool read = false;
    const auto value = qEnvironmentVariable(name).toULongLong(&read);
    return read ? value : otherwise;
}

} // namespace

class NetworkWindowMonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void aRandomWalkEndsWithVelorCalcsFigures() {
        const std::uint64_t seed = fromEnvironment("VELOR_MONKEY_SEED", 27);
        const std::uint64_t actions = fromEnvironment("VELOR_MONKEY_ACTIONS", 300);
        // The seed and the length are logged so that a failing walk can be run again by setting
        // the two variables to them.
        qInfo("seed %llu, %llu actions", static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(actions));
        XorShift random(seed);
        NetworkWindowFixture network;
        const QStringList start = network.figures();
        auto& rows = network.rows();
        auto& undo = network.window.undoStack();
        for (std::uint64_t action = 0; action < actions; ++action) {
            // Drawn on every step, whichever case follows, so each case has a cell to act on.
            const int row = below(random, rows.rowCount());
            const int column = below(random, rows.inputColumnCount());
            switch (random.next() % 8) {
            case 0:
            case 1:
            case 2:
                // The first draw only decides: if it is empty, 0 is typed; otherwise a second,
                // independent draw is typed.
                if (rows.rowCount() > 0)
                    network.type(row, column,
                                 pick(random, typedTexts).isEmpty() ? QStringLiteral("0")
                                                                    : pick(random, typedTexts));
                break;
            case 3:
                network.view().setCurrentIndex(rows.index(row, column));
                network.window.rowActions().insertRow()->trigger();
                break;
            case 4:
                // A row is removed only while more than one stands, so this case never empties the
                // table.
                if (rows.rowCount() > 1) {
                    network.view().selectRow(row);
                    network.window.rowActions().removeRows()->trigger();
                }
                break;
            case 5:
                // Two clipboard lines, the first with two tab-separated cells, pasted at the drawn
                // cell.
                QApplication::clipboard()->setText(pick(random, typedTexts) + '\t' +
                                                   pick(random, typedTexts) + '\n' +
                                                   pick(random, typedTexts));
                network.view().setCurrentIndex(rows.index(row, column));
                network.window.rowActions().paste()->trigger();
                break;
            case 6:
                undo.undo();
                break;
            default:
                undo.redo();
                break;
            }
            QCOMPARE(rows.rowCount(), static_cast<int>(network.window.document().rowCount()));
            // Along the walk too: its end may be rows that are no network.
            constexpr std::uint64_t checkedEvery = 25;
            // True on steps 24, 49, 74 and so on, that is, after every 25th step.
            if (action % checkedEvery == checkedEvery - 1) {
                compareRowsWithVelorCalc(network);
                // compareRowsWithVelorCalc reports through QCOMPARE in its own frame, so a failure
                // there has to be checked for here to stop the walk.
                if (QTest::currentTestFailed())
                    return;
            }
        }
        compareRowsWithVelorCalc(network);
        if (QTest::currentTestFailed())
            return;
        while (undo.canUndo())
            undo.undo();
        QCOMPARE(network.figures(), start);
    }
};

QTEST_MAIN(NetworkWindowMonkeyTest)
#include "network_window_monkey_test.moc"
