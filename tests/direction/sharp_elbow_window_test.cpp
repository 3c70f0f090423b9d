/*
 * Drives the sharp-edged elbow calculator on the direction page through a DirectionWindow: typing
 * or picking the angle in KolenoCb, clicking BitBtn7, switching the section and typing sides or C,
 * then reading KolenoC, the result Koleno and the message log. The expected texts match those of
 * the round and rectangular cases in sharp_elbow_test. Data-driven slots pair a _data table with a
 * body that fetches each column.
 */
#include "direction/direction_window.h"

#include <QtTest>

// The round picture, rectangular picture and geometry group of the sharp-edged elbow, as
// sectionShown reads them.
constexpr SectionViews sharpElbowViews{"KolenoR", "KolenoS", "KolenoGeomRg"};

// The group "Колено с острыми кромками на повороте": the angle, the section, the sides.
class SharpElbowWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startStateAndSearch() {
        DirectionWindow window;
        // The angle starts as text "0" with no item selected, and the result stays empty until a
        // look-up runs.
        QCOMPARE(window.textOf("KolenoCb"), QStringLiteral("0"));
        QCOMPARE(window.comboIndex("KolenoCb"), -1);
        for (const char* edit : {"KolenoA", "KolenoB", "KolenoC"})
            QCOMPARE(window.textOf(edit), QStringLiteral("0"));
        QCOMPARE(window.textOf("Koleno"), QString());
        QVERIFY(window.find<QRadioButton>("KolenoRgRound")->isChecked());
        QCOMPARE(window.sectionShown(sharpElbowViews), QStringLiteral("round"));
        // BitBtn7 searches with angle 0, which shows "0" here, unlike the bend's clamped angle.
        window.click("BitBtn7");
        QCOMPARE(window.textOf("Koleno"), QStringLiteral("0"));
        QVERIFY(window.messages.shown.isEmpty());
    }

    // Each row is a typed angle and the result expected; 10 and 100 fall between breakpoints.
    void typingTheAngleRunsTheLookUp_data() {
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("shown");
        QTest::newRow("first breakpoint after 0") << "20"
                                                  << "0,13";
        QTest::newRow("inner breakpoint") << "45"
                                          << "0,32";
        QTest::newRow("between 0 and 20") << "10"
                                          << "0,065";
        QTest::newRow("between 90 and 110") << "100"
                                            << "1,55";
        QTest::newRow("last breakpoint") << "180"
                                         << "3,6";
    }
    void typingTheAngleRunsTheLookUp() {
        QFETCH(QString, angle);
        QFETCH(QString, shown);
        DirectionWindow window;
        window.typeInto("KolenoCb", angle);
        QCOMPARE(window.textOf("Koleno"), shown);
        QVERIFY(window.messages.shown.isEmpty());
    }

    void aPickRunsTheLookUp() {
        DirectionWindow window;
        // Picking 90 from the list runs the look-up at once.
        window.pickItem("KolenoCb", QStringLiteral("90"));
        QCOMPARE(window.textOf("Koleno"), QStringLiteral("1,2"));
    }

    // Each row is a text that passesElbowAngleTest rejects, so the look-up stops.
    void aMissingAngleEmptiesTheResult_data() {
        QTest::addColumn<QString>("angle");
        QTest::newRow("negative") << "-5";
        QTest::newRow("leading comma") << ",5";
        QTest::newRow("unfinished") << "0,";
        QTest::newRow("emptied") << "";
    }
    void aMissingAngleEmptiesTheResult() {
        QFETCH(QString, angle);
        DirectionWindow window;
        // A result of 0,32 exists first, so the test sees it emptied rather than never written.
        window.typeInto("KolenoCb", QStringLiteral("45"));
        QCOMPARE(window.textOf("Koleno"), QStringLiteral("0,32"));
        window.typeInto("KolenoCb", angle);
        QCOMPARE(window.textOf("Koleno"), QString());
        QVERIFY(window.messages.shown.isEmpty());
    }

    void switchingTheSectionKeepsTheRoundResult() {
        DirectionWindow window;
        window.typeInto("KolenoCb", QStringLiteral("45"));
        // The section switch neither clears nor recomputes the result, and the angle text survives
        // the way back.
        window.click("KolenoRgRectangular");
        QCOMPARE(window.sectionShown(sharpElbowViews), QStringLiteral("rectangular"));
        QCOMPARE(window.textOf("Koleno"), QStringLiteral("0,32"));
        window.click("KolenoRgRound");
        QCOMPARE(window.sectionShown(sharpElbowViews), QStringLiteral("round"));
        QCOMPARE(window.textOf("KolenoCb"), QStringLiteral("45"));
    }

    void rectangularSidesGiveC_data() {
        QTest::addColumn<QString>("sideA");
        QTest::addColumn<QString>("sideB");
        QTest::addColumn<QString>("correction");
        QTest::addColumn<QString>("shown");
        // Angle 20 gives 0,13 for a round section: 0,13 × 1,07 = 0,1391 and 0,13 × 0,95 = 0,1235,
        // each written without further rounding.
        QTest::newRow("one by two") << "1"
                                    << "2"
                                    << "1,07"
                                    << "0,1391";
        QTest::newRow("wide section") << "0,3"
                                      << "0,2"
                                      << "0,95"
                                      << "0,1235";
    }
    void rectangularSidesGiveC() {
        QFETCH(QString, sideA);
        QFETCH(QString, sideB);
        QFETCH(QString, correction);
        QFETCH(QString, shown);
        DirectionWindow window;
        // The angle is typed before the section switches and the sides are typed, so each side
        // change recomputes with angle 20.
        window.typeInto("KolenoCb", QStringLiteral("20"));
        window.click("KolenoRgRectangular");
        window.typeInto("KolenoA", sideA);
        window.typeInto("KolenoB", sideB);
        QCOMPARE(window.textOf("KolenoC"), correction);
        QCOMPARE(window.textOf("Koleno"), shown); // rounded before the multiplication only
        QVERIFY(window.messages.shown.isEmpty());
    }

    // A typed C does not recompute; typing 45 does, giving 0,32 × 1,2 = 0,384.
    void aTypedCWaitsForTheAngleOrSearch() {
        DirectionWindow window;
        window.click("KolenoRgRectangular");
        window.typeInto("KolenoC", QStringLiteral("1,2"));
        QCOMPARE(window.textOf("Koleno"), QString());
        window.typeInto("KolenoCb", QStringLiteral("45"));
        QCOMPARE(window.textOf("Koleno"), QStringLiteral("0,384"));
    }

    void failuresGoToTheGeneralErrorReport_data() {
        QTest::addColumn<QString>("sideA");
        QTest::addColumn<QString>("sideB");
        QTest::addColumn<QString>("message");
        // Each row gives two sides and the message the general error report must show.
        QTest::newRow("side b of zero") << "1"
                                        << "0,0"
                                        << "Floating point division by zero.";
        QTest::newRow("side that is no number") << "1x"
                                                << "2"
                                                << "'1x' is not a valid floating point value.";
    }
    void failuresGoToTheGeneralErrorReport() {
        QFETCH(QString, sideA);
        QFETCH(QString, sideB);
        QFETCH(QString, message);
        DirectionWindow window;
        window.click("KolenoRgRectangular");
        window.typeInto("KolenoA", sideA);
        window.typeInto("KolenoB", sideB);
        QCOMPARE(window.reported(), message);
        // After either failure C keeps its start value and the result stays empty.
        QCOMPARE(window.textOf("KolenoC"), QStringLiteral("0"));
        QCOMPARE(window.textOf("Koleno"), QString());
    }

    void anAngleThatIsNoNumberIsReported() {
        DirectionWindow window;
        // "a" passes the angle's text test and fails only at conversion, which the general error
        // report shows.
        window.typeInto("KolenoCb", QStringLiteral("a"));
        QCOMPARE(window.reported(), QStringLiteral("'a' is not a valid floating point value."));
    }
};

// Builds the test application and runs every private slot of SharpElbowWindowTest.
QTEST_MAIN(SharpElbowWindowTest)
#include "sharp_elbow_window_test.moc"
