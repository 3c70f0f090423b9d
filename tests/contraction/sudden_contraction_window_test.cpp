/*
 * Drives the sudden contraction group through WindowFixture: the ratio is typed into or picked
 * from VnSuzhCb, then VnSuzhBtn is pressed. The read-out VnSuzhLe changes only on that button and
 * keeps its last value after a failed search. An empty ratio and letters are reported differently:
 * the empty field gives a warning about the missing area ratio, while letters give an error that
 * quotes the typed text. Each test first presses the button once so that 0,5 is on show to compare
 * against.
 */
#include "support/window_fixture.h"

#include <QtTest>

// The group "Внезапное сужение потока": typing or picking F2/F1, pressing "Искать!".
class SuddenContractionWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startValueGivesTheFirstBreakpoint() {
        WindowFixture window;
        // The ratio box starts at "0" and the read-out starts empty.
        QCOMPARE(window.textOf("VnSuzhCb"), QStringLiteral("0"));
        QCOMPARE(window.textOf("VnSuzhLe"), QString());
        window.click("VnSuzhBtn");
        QCOMPARE(window.textOf("VnSuzhLe"), QStringLiteral("0,5"));
        QVERIFY(window.messages.shown.isEmpty());
    }

    void typedRatioGivesTheCoefficient_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("shown");
        // A typed point is shown as a comma in the box, and the ratio 0,5 gives 0,25.
        QTest::newRow("point becomes a comma") << "0.5"
                                               << "0,5"
                                               << "0,25";
        QTest::newRow("last interval") << "0,85"
                                       << "0,85"
                                       << "0,075";
        // A ratio above the list's last item still computes and gives 0.
        QTest::newRow("above 1") << "1,5"
                                 << "1,5"
                                 << "0";
    }
    void typedRatioGivesTheCoefficient() {
        QFETCH(QString, typed);
        QFETCH(QString, ratio);
        QFETCH(QString, shown);
        WindowFixture window;
        window.typeInto("VnSuzhCb", typed);
        QCOMPARE(window.textOf("VnSuzhCb"), ratio);
        QCOMPARE(window.textOf("VnSuzhLe"), QString()); // typing alone computes nothing
        window.click("VnSuzhBtn");
        QCOMPARE(window.textOf("VnSuzhLe"), shown);
        QVERIFY(window.messages.shown.isEmpty());
    }

    void pickingAnItemWaitsForTheSearch() {
        WindowFixture window;
        window.click("VnSuzhBtn");
        // Picking 0,6 fills the box but leaves the earlier 0,5 on show until the button is
        // pressed.
        window.pickItem("VnSuzhCb", QStringLiteral("0,6"));
        QCOMPARE(window.textOf("VnSuzhCb"), QStringLiteral("0,6"));
        QCOMPARE(window.textOf("VnSuzhLe"), QStringLiteral("0,5"));
        window.click("VnSuzhBtn");
        QCOMPARE(window.textOf("VnSuzhLe"), QStringLiteral("0,2"));
    }

    void missingRatioIsWarnedAndTheReadoutKept() {
        WindowFixture window;
        window.click("VnSuzhBtn");
        // Typing empty text clears the edit field.
        window.typeInto("VnSuzhCb", QString());
        window.click("VnSuzhBtn");
        // A missing ratio gives a warning, not an error, and the message names F2/F1.
        QCOMPARE(
            window.messages.onlyOne(),
            (QStringList{"warning", "Ошибка", "Должно быть известно отношение площадей F2/F1"}));
        QCOMPARE(window.textOf("VnSuzhLe"), QStringLiteral("0,5"));
    }

    void lettersGoToTheGeneralErrorReport() {
        WindowFixture window;
        window.click("VnSuzhBtn");
        window.typeInto("VnSuzhCb", QStringLiteral("abc"));
        window.click("VnSuzhBtn");
        QCOMPARE(window.messages.onlyOne(),
                 (QStringList{"error", "Велор", "'abc' is not a valid floating point value."}));
        QCOMPARE(window.textOf("VnSuzhLe"), QStringLiteral("0,5"));
    }
};

QTEST_MAIN(SuddenContractionWindowTest)
#include "sudden_contraction_window_test.moc"
