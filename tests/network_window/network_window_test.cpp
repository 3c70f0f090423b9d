/*
 * Drives a NetworkWindow through NetworkWindowFixture with keys, clipboard and undo, as a person
 * would, and checks what it shows against velor-calc. The checks cover the rows table with its
 * colours and messages, the section tree, the sections table, the settings panel, the pressure
 * diagram, the PDF export and the names given to controls. Most tests open the example network,
 * and compareRowsWithVelorCalc runs velor-calc over the rows the window then holds and compares
 * the figures. Each test builds its own fixture, so the edits of one test never reach another.
 */
#include "network_window/edit_commands.h"
#include "network_window/pressure_diagram.h"
#include "network_window/section_tree_model.h"
#include "network_window/sections_table_model.h"
#include "network_window/settings_panel.h"
#include "network_window_fixture.h"
#include "support/screen_reader.h"
#include "velor_calc_parity.h"

#include <QAbstractButton>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTreeView>
#include <QUndoStack>
#include <QtTest>

// The network window as an engineer uses it: what is typed, pasted and undone
// gives the figures velor-calc gives for the rows the window then holds.
class NetworkWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The example file's own headings stand in the table, the first being section, and the freshly
    // opened file has nothing unsaved.
    void opensTheFileWithVelorCalcsFigures() {
        NetworkWindowFixture network;
        QCOMPARE(network.window.windowTitle(), QStringLiteral("network.csv[*] — Велор — сеть"));
        QVERIFY(!network.window.isWindowModified());
        QCOMPARE(network.rows().headerData(0, Qt::Horizontal, Qt::DisplayRole),
                 QVariant(QStringLiteral("section")));
        compareRowsWithVelorCalc(network);
    }

    // A new system starts with a single row under Russian headings, unlike the example, whose
    // headings come from its file.
    void aNewSystemIsOneSectionToFill() {
        NetworkWindowFixture network(NetworkWindowFixture::NewSystem);
        QCOMPARE(network.rows().rowCount(), 1);
        QCOMPARE(network.rows().headerData(0, Qt::Horizontal, Qt::DisplayRole),
                 QVariant(QStringLiteral("№ участка")));
        // Without a flow or a length it says so, as velor-calc would.
        compareRowsWithVelorCalc(network);
        QVERIFY(!network.rows().messageOf(0).isEmpty());
        // The element picked from the list by its Russian name.
        const int element = network.column(QStringLiteral("Элемент"));
        network.view().setFocus();
        network.view().setCurrentIndex(network.rows().index(0, element));
        // F2 on the element cell opens a combo box editor, and Return then takes its current item
        // into the cell.
        QTest::keyClick(&network.view(), Qt::Key_F2);
        auto* list = network.view().findChild<QComboBox*>();
        QVERIFY(list && list->isVisible());
        QCOMPARE(list->itemText(0), QStringLiteral("воздуховод"));
        QVERIFY(list->findText(QStringLiteral("тройник на ответвление")) >= 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        // The length is typed with a decimal comma; once both flow and length are set, the row's
        // message clears.
        network.type(0, network.column(QStringLiteral("Расход, м³/ч")), QStringLiteral("1200"));
        network.type(0, network.column(QStringLiteral("Длина, м")), QStringLiteral("4,5"));
        compareRowsWithVelorCalc(network);
        QCOMPARE(network.rows().messageOf(0), QString());
        QVERIFY(network.window.summaryText().contains(QStringLiteral("расход 1200 м³/ч")));
    }

    // Each case types one text into one cell of the example. Some texts are valid, others fail
    // their row or name an element that is not known, and either way the window must agree with
    // velor-calc.
    void anEditGivesVelorCalcsFigures_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("typed");
        QTest::newRow("the far end's flow") << 17 << "flow"
                                            << "1200";
        QTest::newRow("a size left to the program given") << 11 << "size"
                                                          << "400";
        QTest::newRow("a size in metres fails its row") << 13 << "size"
                                                        << "0,2";
        QTest::newRow("an element named in Russian") << 14 << "element"
                                                     << "колено";
        QTest::newRow("an unknown element") << 3 << "element"
                                            << "тройник";
        QTest::newRow("a branch's parent moved") << 47 << "parent"
                                                 << "15";
        QTest::newRow("a length with a point") << 44 << "length"
                                               << "7.5";
    }

    void anEditGivesVelorCalcsFigures() {
        QFETCH(int, row);
        QFETCH(QString, heading);
        QFETCH(QString, typed);
        NetworkWindowFixture network;
        network.type(row, network.column(heading), typed);
        // The edit role keeps the typed text verbatim, even when the row fails.
        QCOMPARE(network.rows().index(row, network.column(heading)).data(Qt::EditRole),
                 QVariant(typed));
        compareRowsWithVelorCalc(network);
    }

    void aFailedRowIsRedAndSaysWhyWhereItIsCurrent() {
        NetworkWindowFixture network;
        const int size = network.column("size");
        // A size of 0,2 fails row 13.
        network.type(13, size, "0,2");
        // The background and tooltip are read from the row's first column.
        const QModelIndex failed = network.rows().index(13, 0);
        // The failed row's background, which differs from the warned row's further down.
        QCOMPARE(failed.data(Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xC7, 0xCE));
        QVERIFY(failed.data(Qt::ToolTipRole).toString().contains(QStringLiteral("«0,2»")));
        // Making the failed cell current puts its tooltip in the status bar.
        network.view().setCurrentIndex(failed);
        QCOMPARE(network.window.statusBar()->currentMessage(),
                 failed.data(Qt::ToolTipRole).toString());
        // Warned rows yellow: the example's passage narrower than its combined
        // section, with no transition, told on the tee's line.
        const QModelIndex warned = network.rows().index(4, 0);
        QCOMPARE(network.rows().messageOf(4),
                 QStringLiteral("предупреждение: участок «2»: сечение прохода меньше сборного "
                                "участка «1», а перехода нет: потери на сужение не учтены"));
        QCOMPARE(warned.data(Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xEB, 0x9C));
    }

    void anAutoSizeShowsTheSizeChosen() {
        NetworkWindowFixture network;
        const QModelIndex size = network.rows().index(11, network.column("size"));
        // The cell keeps auto for editing but displays auto → followed by the chosen size; that
        // prefix is 7 characters, so a length over 7 shows that something follows it.
        QCOMPARE(size.data(Qt::EditRole).toString(), QStringLiteral("auto"));
        QVERIFY2(size.data().toString().startsWith(QStringLiteral("auto → ")),
                 qPrintable(size.data().toString()));
        QVERIFY(size.data().toString().size() > 7);
    }

    void typingMovesAsInASpreadsheet() {
        NetworkWindowFixture network;
        const int length = network.column("length");
        // Enter keeps what was typed and goes down.
        network.type(0, length, "7");
        QCOMPARE(network.view().currentIndex(), network.rows().index(1, length));
        QCOMPARE(network.shown(0, length), QStringLiteral("7"));
        // F2 edits what stands rather than replacing it.
        network.view().setCurrentIndex(network.rows().index(0, length));
        QTest::keyClick(&network.view(), Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        // End and then 0 append to the 7 already there, giving 70.
        QTest::keyClicks(QApplication::focusWidget(), "0");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(network.shown(0, length), QStringLiteral("70"));
        // Del in a cell being edited deletes a character, not the row.
        const int count = network.rows().rowCount();
        network.view().setCurrentIndex(network.rows().index(0, length));
        QTest::keyClick(&network.view(), Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        // Home and then Delete remove the leading 7 of 70 and leave 0; the unchanged row count
        // shows the key went to the editor.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(network.shown(0, length), QStringLiteral("0"));
        QCOMPARE(network.rows().rowCount(), count);
        // Tab goes right.
        network.view().setCurrentIndex(network.rows().index(2, length));
        QTest::keyClick(&network.view(), Qt::Key_Tab);
        QCOMPARE(network.view().currentIndex(), network.rows().index(2, length + 1));
    }

    void undoAndRedoEveryEdit() {
        NetworkWindowFixture network;
        const QStringList before = network.figures();
        network.type(17, network.column("flow"), "1200");
        const QStringList edited = network.figures();
        QVERIFY(edited != before);
        QTest::keyClick(&network.view(), Qt::Key_Z, Qt::ControlModifier);
        // Ctrl+Z brings back the example's 800 in row 17 and every figure as it was; Ctrl+Y then
        // reapplies 1200 and its figures.
        QCOMPARE(network.shown(17, network.column("flow")), QStringLiteral("800"));
        QCOMPARE(network.figures(), before);
        QTest::keyClick(&network.view(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(network.shown(17, network.column("flow")), QStringLiteral("1200"));
        QCOMPARE(network.figures(), edited);
    }

    void insertAndDeleteRowsByTheirKeys() {
        NetworkWindowFixture network;
        const int count = network.rows().rowCount();
        const QStringList before = network.figures();
        network.view().setFocus();
        network.view().setCurrentIndex(network.rows().index(3, 2));
        // Insert puts a blank row at the current row 3 and pushes the bend that stood there down
        // to row 4.
        QTest::keyClick(&network.view(), Qt::Key_Insert);
        QCOMPARE(network.rows().rowCount(), count + 1);
        QCOMPARE(network.rows().index(3, 2).data(Qt::EditRole).toString(), QString());
        QCOMPARE(network.rows().index(4, 2).data(Qt::EditRole).toString(), QStringLiteral("bend"));
        // A row put in is one to fill: blank, it is no row, as velor-calc
        // passes over an empty line of a file; once filled, in its section.
        QCOMPARE(network.rows().messageOf(3), QString());
        // figures() lists each row's computed columns one row after another, so the blank row's
        // empty texts go in at index 3 × computed, just after row 2's.
        QStringList blankAmongThem = before;
        const int computed = network.rows().columnCount() - network.rows().inputColumnCount();
        for (int at = 0; at < computed; ++at)
            blankAmongThem.insert(3 * computed, QString());
        QCOMPARE(network.figures(), blankAmongThem);
        // Filling the element and the angle adds two more undo steps after the insert.
        network.type(3, network.column("element"), QStringLiteral("отвод"));
        network.type(3, network.column("angle"), QStringLiteral("45"));
        compareRowsWithVelorCalc(network);
        const QStringList filled = network.figures();
        network.view().selectRow(3);
        // Delete with the whole row selected removes it, and the figures return to those before
        // the insert.
        QTest::keyClick(&network.view(), Qt::Key_Delete);
        QCOMPARE(network.rows().rowCount(), count);
        QCOMPARE(network.figures(), before);
        // Each undone in turn: the row back as it was filled, then as put in.
        network.window.undoStack().undo();
        QCOMPARE(network.rows().rowCount(), count + 1);
        QCOMPARE(network.figures(), filled);
        // Once the deletion is undone, three more steps undo the angle, the element and the
        // insert, in that order.
        network.window.undoStack().undo();
        network.window.undoStack().undo();
        network.window.undoStack().undo();
        QCOMPARE(network.rows().rowCount(), count);
        QCOMPARE(network.figures(), before);
    }

    void aBlockPastedFromExcelLandsInTheTable() {
        NetworkWindowFixture network;
        const int count = network.rows().rowCount();
        // Two rows of a new branch off the far end, after the last row, as
        // Excel puts them on the clipboard: CRLF, a cell in quotes.
        QApplication::clipboard()->setText(
            QStringLiteral("17\t7\tduct\t300\t200\t4\r\n\t\tother\t\t\t\t\t\t\"1,5\"\r\n"));
        network.view().setFocus();
        network.view().setCurrentIndex(network.rows().index(count - 1, 0));
        QTest::keyClick(&network.view(), Qt::Key_V, Qt::ControlModifier);
        // The first row pasted over the last, the second a row added.
        QCOMPARE(network.rows().rowCount(), count + 1);
        // The quoted 1,5 lands unquoted in the new row's zeta, so the quotes the clipboard text
        // carries are removed.
        QCOMPARE(network.shown(count, network.column("zeta")), QStringLiteral("1,5"));
        compareRowsWithVelorCalc(network);
        // One step undoes the whole paste.
        QTest::keyClick(&network.view(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(network.rows().rowCount(), count);
        // Undo restores the last row's section 16 and element other, which the first pasted line
        // had overwritten with 17 and duct.
        QCOMPARE(network.shown(count - 1, 0), QStringLiteral("16"));
        QCOMPARE(network.shown(count - 1, network.column("element")), QStringLiteral("other"));
    }

    void copiedCellsPasteBackAsTheyWere() {
        NetworkWindowFixture network;
        network.view().setFocus();
        // Rows 41 and 42, columns 0 through 10: eleven cells per row joined by tabs, each row
        // ended by a newline, and empty cells left as nothing between tabs.
        network.view().selectionModel()->select(
            QItemSelection(network.rows().index(41, 0), network.rows().index(42, 10)),
            QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(&network.view(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("14\t1\ttee-branch\t\t\t\t\t\t\t\tкороткая ветвь у вентилятора\n"
                                "14\t\tduct\t\t250\t2\t\t\t\t\t\n"));
    }

    void theTreeSelectsASectionsRows() {
        NetworkWindowFixture network;
        auto& tree = network.window.sectionTree();
        auto* model = static_cast<velor::network_window::SectionTreeModel*>(tree.model());
        // The fan's section at the top, marked as on the main direction.
        const QModelIndex fan = model->index(0, 0);
        QCOMPARE(fan.data().toString(), QStringLiteral("1"));
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("магистраль"));
        QModelIndex shortBranch;
        // Searches the fan's children for section 14, whose second column is empty because it is
        // off the main direction.
        for (int child = 0; child < model->rowCount(fan); ++child)
            if (model->index(child, 0, fan).data() == QStringLiteral("14"))
                shortBranch = model->index(child, 0, fan);
        QVERIFY(shortBranch.isValid());
        QCOMPARE(model->index(shortBranch.row(), 1, fan).data().toString(), QString());
        // Making a section current in the tree selects all its rows in the table, here rows 41 and
        // 42.
        tree.setCurrentIndex(shortBranch);
        QSet<int> selected;
        for (const QModelIndex& cell : network.view().selectionModel()->selectedIndexes())
            selected << cell.row();
        QCOMPARE(selected, (QSet<int>{41, 42}));
    }

    void theSectionsTableShowsTheMainDirectionFirstAndBold() {
        NetworkWindowFixture network;
        auto& sections = network.window.sectionsModel();
        // Sections 1 to 7 form the main direction: they lead the table in that order, and only
        // they are bold.
        const QStringList main{"1", "2", "3", "4", "5", "6", "7"};
        for (int line = 0; line < sections.rowCount(); ++line) {
            const bool onMain = line < main.size();
            if (onMain)
                QCOMPARE(sections.index(line, 0).data().toString(), main[line]);
            QCOMPARE(sections.index(line, 0).data(Qt::FontRole).value<QFont>().bold(), onMain);
        }
        // A residual over the tolerance red, one within it not.
        int residual = -1;
        // The residual column is found by its header text, not by a fixed position.
        for (int at = 0; at < sections.columnCount(); ++at)
            if (sections.headerData(at, Qt::Horizontal, Qt::DisplayRole) ==
                QStringLiteral("Невязка, %"))
                residual = at;
        int red = 0;
        for (int line = 0; line < sections.rowCount(); ++line) {
            const QModelIndex cell = sections.index(line, residual);
            // A residual counts as over when its text, with a comma read as a point, exceeds 10;
            // only such cells get the red foreground, and the example has exactly one.
            const bool over = cell.data().isValid() && !cell.data().toString().isEmpty() &&
                              cell.data().toString().replace(',', '.').toDouble() > 10;
            QCOMPARE(cell.data(Qt::ForegroundRole).value<QColor>() == QColor(0xC0, 0, 0), over);
            red += over;
        }
        QCOMPARE(red, 1);
    }

    void settingsTypedAreUndoneAsCellsAre() {
        NetworkWindowFixture network;
        // The first line edit in the settings panel is the tolerance, identified by its accessible
        // name.
        auto* tolerance = network.window.settingsPanel().findChildren<QLineEdit*>().at(0);
        QCOMPARE(tolerance->accessibleName(), QStringLiteral("Допустимая невязка, %"));
        tolerance->setFocus();
        tolerance->selectAll();
        QTest::keyClicks(tolerance, "30");
        QTest::keyClick(tolerance, Qt::Key_Return);
        // Return commits 30, and velor-calc run with --tolerance 30 must agree.
        compareRowsWithVelorCalc(network, {"--tolerance", "30"});
        tolerance->selectAll();
        QTest::keyClicks(tolerance, "200");
        QTest::keyClick(tolerance, Qt::Key_Return);
        // 200 lies outside 0 to 100, so it is refused with a status message and the field goes
        // back to 30.
        QCOMPARE(
            network.window.statusBar()->currentMessage(),
            QStringLiteral("Допустимая невязка, %: ожидается невязка от 0 до 100 %, а не «200»"));
        QCOMPARE(tolerance->text(), QStringLiteral("30"));
        // A single undo returns 10, so the refused 200 left no undo step, and the figures again
        // match velor-calc run without options.
        network.window.undoStack().undo();
        QCOMPARE(tolerance->text(), QStringLiteral("10"));
        compareRowsWithVelorCalc(network);
    }

    void theSystemChosenIsTheExhaust() {
        NetworkWindowFixture network;
        auto* system = network.window.settingsPanel().findChild<QComboBox*>();
        QCOMPARE(labelNamesOf(system).front(), QStringLiteral("Система"));
        system->setFocus();
        // Down moves the combo box from its first item to the next, the exhaust system, which
        // velor-calc receives as --system exhaust.
        QTest::keyClick(system, Qt::Key_Down);
        QCOMPARE(system->currentText(), QStringLiteral("вытяжная"));
        compareRowsWithVelorCalc(network, {"--system", "exhaust"});
        QVERIFY(network.window.summaryText().startsWith(QStringLiteral("вытяжная система")));
    }

    void theDiagramFollowsTheMainDirection() {
        NetworkWindowFixture network;
        const auto& line = network.window.diagram().line();
        // The fan, a point at each row's end of the main direction's 21 rows
        // and one at each of its 7 sections' ends.
        QCOMPARE(line.count(), 1 + 21 + 7);
        // The fan's pressure as the summary shows it.
        QCOMPARE(qRound(line.at(line.count() - 1).y() * 100), 34029);
        // The last point's x is the length of the main direction, the sum of its sections'
        // lengths: 6 + 12 + 10 + 8 + 6 + 5 + 8 = 55 m.
        QCOMPARE(line.at(line.count() - 1).x(), 6.0 + 12 + 10 + 8 + 6 + 5 + 8);
        // Typing 18 into row 17's length moves the end from 55 m to 65 m, and the fan pressure
        // rises above 340,29 Pa.
        network.type(17, network.column("length"), "18");
        QCOMPARE(line.at(line.count() - 1).x(), 6.0 + 12 + 10 + 8 + 6 + 5 + 18);
        QVERIFY(line.at(line.count() - 1).y() > 340.29);
        // The diagram's title must contain the fan pressure as the summary states it, taken as the
        // first word after that phrase.
        QVERIFY(network.window.diagram().title().contains(
            network.window.summaryText()
                .section(QStringLiteral("давление вентилятора "), 1)
                .section(' ', 0, 0)));
    }

    void printsTheTableAndTheDiagramOnA4Across() {
        NetworkWindowFixture network;
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("расчёт.pdf"));
        QString why;
        QVERIFY2(network.window.exportPdfTo(file, why), qPrintable(why));
        QProcess info;
        // pdfinfo must report an A4 page in landscape, 841 or 842 by 595 points, and two pages.
        info.start(QStringLiteral("pdfinfo"), {file});
        QVERIFY(info.waitForFinished());
        const QString said = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(said.contains(QRegularExpression(
                     QStringLiteral("Page size: +84[12](\\.\\d+)? x 595(\\.\\d+)? pts \\(A4\\)"))),
                 qPrintable(said));
        QVERIFY2(said.contains(QRegularExpression(QStringLiteral("Pages: +2\\n"))),
                 qPrintable(said));
        QProcess text;
        // pdftotext -layout prints the text to standard output, where a heading, the fan pressure,
        // a figure of the table and the diagram's axis title must all appear.
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), file, QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        for (const QString& shown :
             {QStringLiteral("ΣΔP, Па"), QStringLiteral("давление вентилятора 340,29 Па"),
              QStringLiteral("259,26"), QStringLiteral("Расстояние от вентилятора, м")})
            QVERIFY2(printed.contains(shown),
                     qPrintable(shown + QStringLiteral(" not in:\n") + printed));
        // A file that cannot be written says so.
        QVERIFY(
            !network.window.exportPdfTo(folder.filePath(QStringLiteral("нет/расчёт.pdf")), why));
        // A path under a missing folder must fail with a reason that starts as shown.
        QVERIFY(why.startsWith(QStringLiteral("не удалось записать")));
    }

    void everyControlIsNamedByItsCaption() {
        NetworkWindowFixture network;
        for (QWidget* control : network.window.findChildren<QWidget*>()) {
            const bool named =
                qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
                qobject_cast<QAbstractItemView*>(control) ||
                qobject_cast<QAbstractButton*>(control) || qobject_cast<QChartView*>(control);
            // Combo box internals, header views and the table's corner button are skipped, as are
            // controls that are not visible in the window.
            if (!named || !control->isVisibleTo(&network.window) ||
                control->parent()->inherits("QComboBox") || control->inherits("QHeaderView") ||
                control->inherits("QTableCornerButton"))
                continue;
            // A control passes with either a spoken name of its own or a label naming it; a
            // failure reports its class and object name.
            QVERIFY2(!spokenName(control).isEmpty() || !labelNamesOf(control).isEmpty(),
                     qPrintable(control->metaObject()->className() + QStringLiteral(" ") +
                                control->objectName()));
        }
    }
};

QTEST_MAIN(NetworkWindowTest)
#include "network_window_test.moc"
