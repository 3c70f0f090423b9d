/*
 * Qt Test slots for the sudden-expansion group of the expansion page: a ratio in VnRasshCb, a
 * read-out VnRasshLe and a search button VnRasshBtn. The read-out is filled at once on a pick from
 * the list but only on the button after typing. An empty ratio produces a warning and an
 * unreadable one an error, and in both cases the previous read-out is left in place. Each slot
 * opens its own fixture.
 */
#include "expansion/expansion_page_fixture.h"

#include <QtTest>

// The group "Внезапное расширение потока": a pick from the list or "Искать!"
// looks the ratio up; typing alone does not.
class SuddenExpansionWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startValueWaitsForTheButton() {
        ExpansionPageFixture window;
        QCOMPARE(window.textOf("VnRasshCb"), QStringLiteral("0"));
        QCOMPARE(window.textOf("VnRasshLe"), QString());
        window.click("VnRasshBtn");
        // The untouched start value 0 gives 1, the first breakpoint's value.
        QCOMPARE(window.textOf("VnRasshLe"), QStringLiteral("1"));
        QVERIFY(window.messages.shown.isEmpty());
    }

    // The columns are the typed text, how the list shows it, and the read-out after the search.
    void typedRatioCountsOnlyOnSearch_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownInList");
        QTest::addColumn<QString>("shown");
        QTest::newRow("between items") << "0,35"
                                       << "0,35"
                                       << "0,43";
        // A typed point is shown as a comma in the list and counts the same as 0,35.
        QTest::newRow("typed with a point") << "0.35"
                                            << "0,35"
                                            << "0,43";
        QTest::newRow("negative") << "-0,5"
                                  << "-0,5"
                                  << "1";
        QTest::newRow("first section the larger") << "1,5"
                                                  << "1,5"
                                                  << "0";
    }
    void typedRatioCountsOnlyOnSearch() {
        QFETCH(QString, typed);
        QFETCH(QString, shownInList);
        QFETCH(QString, shown);
        ExpansionPageFixture window;
        window.typeInto("VnRasshCb", typed);
        QCOMPARE(window.textOf("VnRasshCb"), shownInList);
        // Typing alone leaves the read-out empty.
        QCOMPARE(window.textOf("VnRasshLe"), QString());
        window.click("VnRasshBtn");
        QCOMPARE(window.textOf("VnRasshLe"), shown);
        QVERIFY(window.messages.shown.isEmpty());
    }

    void pickingFromTheListShowsAtOnce() {
        ExpansionPageFixture window;
        window.pickItem("VnRasshCb", QStringLiteral("0,6"));
        QCOMPARE(window.textOf("VnRasshLe"), QStringLiteral("0,16"));
        // Picking again replaces the read-out: 0,3 gives the table's 0,5.
        window.pickItem("VnRasshCb", QStringLiteral("0,3"));
        QCOMPARE(window.textOf("VnRasshLe"), QStringLiteral("0,5"));
        // From 0,3 the next item is 0,4, which gives 0,36.
        window.pressDown("VnRasshCb"); // the next item, chosen with the keyboard
        QCOMPARE(window.textOf("VnRasshCb"), QStringLiteral("0,4"));
        QCOMPARE(window.textOf("VnRasshLe"), QStringLiteral("0,36"));
    }

    // The sudden-change search writes the ratio and runs the look-up itself.
    void aTextWrittenByTheProgramRunsNothing() {
        ExpansionPageFixture window;
        // setEditText from code computes nothing; only the button fills in 0,16.
        window.find<QComboBox>("VnRasshCb")->setEditText(QStringLiteral("0,6"));
        QCOMPARE(window.textOf("VnRasshLe"), QString());
        window.click("VnRasshBtn");
        QCOMPARE(window.textOf("VnRasshLe"), QStringLiteral("0,16"));
    }

    void anEmptiedRatioIsWarnedAndTheReadoutKept() {
        ExpansionPageFixture window;
        // The first click fills the read-out with 1, which the failed search afterwards must leave
        // untouched.
        window.click("VnRasshBtn");
        window.typeInto("VnRasshCb", QString());
        window.click("VnRasshBtn");
        QCOMPARE(
            window.messages.onlyOne(),
            (QStringList{"warning", "Ошибка", "Должно быть известно отношение площадей F1/F2"}));
        QCOMPARE(window.textOf("VnRasshLe"), QStringLiteral("1"));
    }

    void anUnreadableRatioGoesToTheGeneralErrorReport() {
        ExpansionPageFixture window;
        window.click("VnRasshBtn");
        // "abc" cannot be read as a number, so the search reports an error instead of a warning.
        window.typeInto("VnRasshCb", QStringLiteral("abc"));
        window.click("VnRasshBtn");
        QCOMPARE(window.messages.onlyOne(),
                 (QStringList{"error", "Велор", "'abc' is not a valid floating point value."}));
        QCOMPARE(window.textOf("VnRasshLe"), QStringLiteral("1"));
    }
};

// The .moc include is required by the Q_OBJECT class declared in this file.
QTEST_MAIN(SuddenExpansionWindowTest)
#include "sudden_expansion_window_test.moc"
