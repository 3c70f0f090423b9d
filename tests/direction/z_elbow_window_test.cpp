/*
 * Drives the z-shaped elbow group of the direction window through its widgets, found by object
 * name, and checks the result box, the l/b ratio box, the geometry edits and any messages shown.
 * Every test builds a new DirectionWindow, so no state is shared between tests. Round-section
 * tests put the ratio into UtkaColCb directly. Rectangular tests switch the section first and let
 * l, a, b and c fill that box. Numbers are written with a decimal comma, which is the form the
 * window shows and reads.
 */
#include "direction/direction_window.h"

#include <QtTest>

// The three view names that sectionShown inspects to tell whether the group shows the round or the
// rectangular section.
constexpr SectionViews zElbowViews{"UtkaPic", "UtkaSPic", "UtkaGeomGb"};

// The group "Колено z-образное": l/b, the section, the length and the sides.
class ZElbowWindowTest : public QObject {
    Q_OBJECT

private slots:
    // A new window has "0" in the ratio box and the four edits, an empty result and the round
    // section picked. Pressing UtkaBtn at ratio 0 only fills the result with "0".
    void startStateAndSearch() {
        DirectionWindow window;
        QCOMPARE(window.textOf("UtkaColCb"), QStringLiteral("0"));
        QCOMPARE(window.comboIndex("UtkaColCb"), 0);
        for (const char* edit : {"UtkaLLe", "UtkaCLe", "UtkaALe", "UtkaBLe"})
            QCOMPARE(window.textOf(edit), QStringLiteral("0"));
        QCOMPARE(window.textOf("Utka"), QString());
        QVERIFY(window.find<QRadioButton>("UtkaRgRound")->isChecked());
        QCOMPARE(window.sectionShown(zElbowViews), QStringLiteral("round"));
        window.click("UtkaBtn");
        QCOMPARE(window.textOf("Utka"), QStringLiteral("0"));
        QVERIFY(window.messages.shown.isEmpty());
    }

    // Each row pairs a typed l/b ratio with the result the look-up must show. The rows cover
    // points in two spans, a ratio with no stored weight, the falling side and a value that is no
    // breakpoint.
    void typingTheRatioRunsTheLookUp_data() {
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("shown");
        QTest::newRow("halfway in the first span") << "0,2"
                                                   << "0,31";
        QTest::newRow("no stored weight") << "0,25"
                                          << "0,387";
        QTest::newRow("halfway in the second span") << "0,5"
                                                    << "0,76";
        QTest::newRow("falling side") << "2,2"
                                      << "3,915";
        QTest::newRow("8 is no breakpoint") << "8"
                                            << "2,65";
    }
    // No button is pressed here: the typed text alone runs the look-up, and no message may appear.
    void typingTheRatioRunsTheLookUp() {
        QFETCH(QString, ratio);
        QFETCH(QString, shown);
        DirectionWindow window;
        window.typeOver("UtkaColCb", ratio);
        QCOMPARE(window.textOf("Utka"), shown);
        QVERIFY(window.messages.shown.isEmpty());
    }

    // A pick from the list runs the look-up just as typing does, and a second pick replaces the
    // first result.
    void aPickRunsTheLookUp() {
        DirectionWindow window;
        window.pickItem("UtkaColCb", QStringLiteral("1,8"));
        QCOMPARE(window.textOf("Utka"), QStringLiteral("4,22"));
        window.pickItem("UtkaColCb", QStringLiteral("0,8"));
        QCOMPARE(window.textOf("Utka"), QStringLiteral("1,61"));
    }

    // Clearing the box after a valid pick shows exactly one warning and leaves 0,62, the result
    // for 0,4, in place.
    void emptyingTheRatioIsWarned() {
        DirectionWindow window;
        window.pickItem("UtkaColCb", QStringLiteral("0,4"));
        window.typeInto("UtkaColCb", QString());
        QCOMPARE(window.messages.onlyOne(),
                 (QStringList{"warning", "Ошибка", "Должно быть известно отношение l/b"}));
        QCOMPARE(window.textOf("Utka"), QStringLiteral("0,62"));
    }

    // The ratio is read with a decimal comma, so "0." is accepted into the box but fails as soon
    // as it is read on that keystroke.
    void aPointInTheRatioIsReportedAtItsKeystroke() {
        DirectionWindow window;
        window.typeOver("UtkaColCb", QStringLiteral("0"));
        QVERIFY(window.messages.shown.isEmpty());
        window.typeKey("UtkaColCb", QLatin1Char('.'));
        QCOMPARE(window.textOf("UtkaColCb"), QStringLiteral("0.")); // no key filter here
        QCOMPARE(window.reported(), QStringLiteral("'0.' is not a valid floating point value."));
    }

    // Changing the section changes only the view: the round ratio and its result stay.
    void switchingTheSectionKeepsTheRoundResult() {
        DirectionWindow window;
        window.typeOver("UtkaColCb", QStringLiteral("0,4"));
        window.click("UtkaRgRectangular");
        QCOMPARE(window.sectionShown(zElbowViews), QStringLiteral("rectangular"));
        QCOMPARE(window.textOf("Utka"), QStringLiteral("0,62"));
        QCOMPARE(window.textOf("UtkaColCb"), QStringLiteral("0,4"));
        window.click("UtkaRgRound");
        QCOMPARE(window.sectionShown(zElbowViews), QStringLiteral("round"));
        QVERIFY(window.messages.shown.isEmpty());
    }

    // The first three columns are typed in. The last three are what the window fills in: the
    // correction c, the ratio and the result. For example, l/b = 0,45 / 0,2 = 2,25.
    void rectangularGeometryGivesCAndTheRatio_data() {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("sideA");
        QTest::addColumn<QString>("sideB");
        QTest::addColumn<QString>("correction");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("shown");
        QTest::newRow("shown as formed") << "0,45"
                                         << "0,3"
                                         << "0,2"
                                         << "0,95"
                                         << "2,25"
                                         << "3,65655";
        QTest::newRow("ratio unrounded") << "0,1"
                                         << "0,3"
                                         << "0,3"
                                         << "1"
                                         << "0,333333333333333"
                                         << "0,517";
    }
    void rectangularGeometryGivesCAndTheRatio() {
        QFETCH(QString, length);
        QFETCH(QString, sideA);
        QFETCH(QString, sideB);
        QFETCH(QString, correction);
        QFETCH(QString, ratio);
        QFETCH(QString, shown);
        DirectionWindow window;
        window.click("UtkaRgRectangular");
        window.typeInto("UtkaLLe", length);
        window.typeInto("UtkaALe", sideA);
        window.typeInto("UtkaBLe", sideB);
        QCOMPARE(window.textOf("UtkaCLe"), correction);
        QCOMPARE(window.textOf("UtkaColCb"), ratio);
        QCOMPARE(window.textOf("Utka"), shown);
        QVERIFY(window.messages.shown.isEmpty());
    }

    // Once the geometry is known, a picked ratio does not stay: the box returns to l/b = 2,25.
    void aPickedRatioGivesWayToTheGeometry() {
        DirectionWindow window;
        window.click("UtkaRgRectangular");
        window.typeInto("UtkaLLe", QStringLiteral("0,45"));
        window.typeInto("UtkaALe", QStringLiteral("0,3"));
        window.typeInto("UtkaBLe", QStringLiteral("0,2"));
        window.pickItem("UtkaColCb", QStringLiteral("1"));
        QCOMPARE(window.textOf("UtkaColCb"), QStringLiteral("2,25"));
        QCOMPARE(window.textOf("Utka"), QStringLiteral("3,65655"));
    }

    // 0,16 / 0,2 gives 0,8, and the result is the round look-up value for 0,8 scaled by c.
    void editingTheLengthRecomputesTheRatio() {
        DirectionWindow window;
        window.click("UtkaRgRectangular");
        window.typeInto("UtkaALe", QStringLiteral("0,3"));
        window.typeInto("UtkaBLe", QStringLiteral("0,2"));
        // Typed over the "0", so the length is never empty on the way.
        window.typeOver("UtkaLLe", QStringLiteral("0,16"));
        QCOMPARE(window.textOf("UtkaColCb"), QStringLiteral("0,8"));
        QCOMPARE(window.textOf("Utka"), QStringLiteral("1,5295")); // 1.61 × 0.95
    }

    // The two extreme values can only be divided once the button is pressed, because until then
    // the other side is still "0".
    void theProgramsWriteOfTheRatioRunsNothing() {
        DirectionWindow window;
        window.click("UtkaRgRectangular");
        window.typeInto("UtkaLLe", QStringLiteral("1E300"));  // b is "0": nothing runs
        window.typeInto("UtkaBLe", QStringLiteral("1E-300")); // a is "0": nothing runs
        window.typeInto("UtkaCLe", QStringLiteral("1"));
        window.click("UtkaBtn");
        // l/b = 1E600 is written, then fails to read back: one report, as the
        // write started no second look-up.
        QCOMPARE(window.textOf("UtkaColCb"), QStringLiteral("1E600"));
        QCOMPARE(window.reported(), QStringLiteral("Floating point overflow."));
    }

    // The first press, on the round section, only writes "0". The second divides 0 by 0: the error
    // is reported and nothing is written.
    void zeroOverZeroIsReportedAndNothingWritten() {
        DirectionWindow window;
        window.click("UtkaBtn");
        window.click("UtkaRgRectangular");
        window.typeInto("UtkaCLe", QStringLiteral("1"));
        window.click("UtkaBtn");
        QCOMPARE(window.reported(), QStringLiteral("Invalid floating point operation."));
        QCOMPARE(window.textOf("UtkaColCb"), QStringLiteral("0"));
        QCOMPARE(window.textOf("Utka"), QStringLiteral("0"));
    }
};

QTEST_MAIN(ZElbowWindowTest)
#include "z_elbow_window_test.moc"
