/*
 * Qt Test slots that drive the main window's expansion page through ExpansionPageFixture and check
 * how the round-diffuser read-out DiffVelor follows the angle ColDiff, the ratio StrDiff, the
 * section-type radio buttons and the DiffBtn button. Each slot builds its own fixture, so no
 * window state passes from one slot to the next. Each slot whose name ends in _data adds rows that
 * QFETCH reads back in the slot of the same name. Messages the window would show are recorded in
 * window.messages, and most slots end by checking that nothing was recorded there.
 */
#include "expansion/expansion_page_fixture.h"

#include <QtTest>

// The group "Круглый диффузор": every change the user makes recomputes at once.
class DiffuserWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Each change is a space-separated step, "verb control [text]", which the test slot parses.
    // The shown column holds the read-out expected right after that single step, with a decimal
    // comma.
    void readoutFillsAtTheFirstChange_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("shown");
        QTest::newRow("typed angle") << "type ColDiff 20"
                                     << "0,25";
        QTest::newRow("picked angle") << "pick ColDiff 40"
                                      << "0,61";
        QTest::newRow("picked ratio") << "pick StrDiff 0,25"
                                      << "0,1";
        QTest::newRow("typed ratio") << "type StrDiff 0,6"
                                     << "0,05";
        // The arrow moves from the start item 0,2 to the next listed item, 0,25, so this row
        // expects the same 0,1 as picking 0,25.
        QTest::newRow("ratio chosen with the arrow key") << "arrow StrDiff"
                                                         << "0,1";
        QTest::newRow("section type") << "click DiffTypeRgRectangular"
                                      << "0,14";
        // With the start values untouched (angle 5, ratio 0,2), the button alone yields 0,12.
        QTest::newRow("Искать!") << "click DiffBtn"
                                 << "0,12";
    }
    void readoutFillsAtTheFirstChange() {
        QFETCH(QString, change);
        QFETCH(QString, shown);
        ExpansionPageFixture window;
        QCOMPARE(window.textOf("ColDiff"), QStringLiteral("5"));
        QCOMPARE(window.textOf("StrDiff"), QStringLiteral("0,2"));
        QCOMPARE(window.textOf("DiffVelor"), QString());
        // step[0] is the verb and step[1] the control's object name. step[2] exists only for
        // "type" and "pick", and only those branches read it.
        const QStringList step = change.split(' ');
        // The QByteArray is kept in a named local so that constData() stays valid for whichever
        // call below uses it.
        const QByteArray control = step[1].toLatin1();
        // Any verb other than type, pick or arrow is treated as a click.
        if (step[0] == "type")
            window.typeInto(control.constData(), step[2]);
        else if (step[0] == "pick")
            window.pickItem(control.constData(), step[2]);
        else if (step[0] == "arrow")
            window.pressDown(control.constData());
        else
            window.click(control.constData());
        QCOMPARE(window.textOf("DiffVelor"), shown);
        // The recompute must not pop up any message.
        QVERIFY(window.messages.shown.isEmpty());
    }

    // Each keystroke recomputes: the angle text runs "1", "15", then back to "1".
    void typingRecomputesAtEachKeystroke() {
        ExpansionPageFixture window;
        // The angle is emptied first so the key clicks build the angle text from nothing.
        window.typeInto("ColDiff", QString());
        QLineEdit* angle = window.lineOf("ColDiff");
        QTest::keyClick(angle, Qt::Key_1);
        QCOMPARE(window.textOf("DiffVelor"), QStringLiteral("0,12")); // 1 is held at 10
        QTest::keyClick(angle, Qt::Key_5);
        QCOMPARE(window.textOf("DiffVelor"), QStringLiteral("0,18"));
        // Backspace returns the text to "1" and the read-out to 0,12. The value follows the
        // current text, not the keys that produced it.
        QTest::keyClick(angle, Qt::Key_Backspace);
        QCOMPARE(window.textOf("DiffVelor"), QStringLiteral("0,12"));
    }

    // The point typed in 0.45 is rewritten as 0,45 in the box, and that value, not an empty one,
    // gives 0,07.
    void aTypedPointBecomesACommaAndCounts() {
        ExpansionPageFixture window;
        window.typeInto("StrDiff", QStringLiteral("0.45"));
        QCOMPARE(window.textOf("StrDiff"), QStringLiteral("0,45"));
        QCOMPARE(window.textOf("DiffVelor"), QStringLiteral("0,07"));
    }

    // The type switch reuses the current angle 18 and ratio 0,2: round gives 0,22, rectangular
    // 0,28, and round again 0,22.
    void switchingTheSectionTypeReplacesTheReadoutAtOnce() {
        ExpansionPageFixture window;
        window.typeInto("ColDiff", QStringLiteral("18"));
        QCOMPARE(window.textOf("DiffVelor"), QStringLiteral("0,22"));
        window.click("DiffTypeRgRectangular");
        QCOMPARE(window.textOf("DiffVelor"), QStringLiteral("0,28"));
        window.click("DiffTypeRgRound");
        QCOMPARE(window.textOf("DiffVelor"), QStringLiteral("0,22"));
        QVERIFY(window.messages.shown.isEmpty());
    }

    // The rectangular choice stays in force when the inputs change later. 35 and 0,55 give 0,213,
    // shown to three decimals.
    void theRectangularTypeStaysForLaterChanges() {
        ExpansionPageFixture window;
        window.click("DiffTypeRgRectangular");
        window.typeInto("ColDiff", QStringLiteral("35"));
        window.typeInto("StrDiff", QStringLiteral("0,55"));
        QCOMPARE(window.textOf("DiffVelor"), QStringLiteral("0,213"));
    }

    void anEmptiedInputEmptiesTheReadoutSilently_data() {
        QTest::addColumn<QString>("emptied");
        QTest::newRow("angle") << "ColDiff";
        QTest::newRow("ratio") << "StrDiff";
    }
    void anEmptiedInputEmptiesTheReadoutSilently() {
        QFETCH(QString, emptied);
        ExpansionPageFixture window;
        // Clicking first gives the read-out a value, 0,12, that emptying an input must clear.
        window.click("DiffBtn");
        QCOMPARE(window.textOf("DiffVelor"), QStringLiteral("0,12"));
        window.typeInto(emptied.toLatin1().constData(), QString());
        QCOMPARE(window.textOf("DiffVelor"), QString());
        // Searching with an input still empty leaves the read-out empty and shows no message.
        window.click("DiffBtn");
        QCOMPARE(window.textOf("DiffVelor"), QString());
        QVERIFY(window.messages.shown.isEmpty());
    }

    // Typing over the selected text with "-" is reported at that very keystroke.
    void aLoneMinusIsReportedAtOnceAndTheReadoutKept_data() {
        QTest::addColumn<QString>("input");
        QTest::newRow("angle") << "ColDiff";
        QTest::newRow("ratio") << "StrDiff";
    }
    // The single recorded message is compared as kind, title and text. The earlier 0,12 must
    // survive the report.
    void aLoneMinusIsReportedAtOnceAndTheReadoutKept() {
        QFETCH(QString, input);
        ExpansionPageFixture window;
        window.click("DiffBtn");
        window.typeOver(input.toLatin1().constData(), QStringLiteral("-"));
        QCOMPARE(window.messages.onlyOne(),
                 (QStringList{"error", "Велор", "'-' is not a valid floating point value."}));
        QCOMPARE(window.textOf("DiffVelor"), QStringLiteral("0,12"));
    }

    // The expansion search writes both inputs and then runs the look-up once
    // itself: its writes alone must run nothing, not even an unreadable text.
    void aTextWrittenByTheProgramRunsNothing_data() {
        // The columns are the input's name, whether the text goes through the combo box's own
        // QLineEdit or setEditText, the text written, and the read-out expected after a later
        // search. An empty last column ends the row without a search.
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("throughLineEdit");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("shownOnSearch");
        QTest::newRow("angle, setEditText") << "ColDiff" << false << "18"
                                            << "0,22";
        QTest::newRow("angle, line edit") << "ColDiff" << true << "18"
                                          << "0,22";
        QTest::newRow("ratio, setEditText") << "StrDiff" << false << "0,6"
                                            << "0,05";
        QTest::newRow("ratio, line edit") << "StrDiff" << true << "0,6"
                                          << "0,05";
        QTest::newRow("unreadable angle") << "ColDiff" << true << "-"
                                          << "";
        QTest::newRow("emptied ratio") << "StrDiff" << false << ""
                                       << "";
    }
    void aTextWrittenByTheProgramRunsNothing() {
        QFETCH(QString, input);
        QFETCH(bool, throughLineEdit);
        QFETCH(QString, written);
        QFETCH(QString, shownOnSearch);
        ExpansionPageFixture window;
        window.click("DiffBtn");
        // The marker "kept" makes any recompute visible, since a recompute would replace or clear
        // it.
        window.find<QLineEdit>("DiffVelor")->setText(QStringLiteral("kept"));
        auto* comboBox = window.find<QComboBox>(input.toLatin1().constData());
        if (throughLineEdit)
            comboBox->lineEdit()->setText(written);
        else
            comboBox->setEditText(written);
        QCOMPARE(window.textOf(input.toLatin1().constData()), written);
        QCOMPARE(window.textOf("DiffVelor"), QStringLiteral("kept"));
        QVERIFY(window.messages.shown.isEmpty());
        // The unreadable and emptied rows stop here, having shown only that the write ran nothing.
        if (shownOnSearch.isEmpty())
            return;
        // The search reads the text the program wrote, e.g. angle 18 gives 0,22, just as typing 18
        // does.
        window.click("DiffBtn");
        QCOMPARE(window.textOf("DiffVelor"), shownOnSearch);
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class lives in this
// .cpp file.
QTEST_MAIN(DiffuserWindowTest)
#include "diffuser_window_test.moc"
