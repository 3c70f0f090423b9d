/*
 * Drives the bend calculator on the direction page through a DirectionWindow and checks what its
 * controls show and which messages appear. Each slot opens a new window, types into, picks from or
 * clicks controls by object name, then compares texts of the angle combo, the R/Dэкв combo, the
 * result field Otv and the radius, side and C edits. Data-driven slots pair a _data table of typed
 * inputs and expected texts, all with decimal commas, with a body that fetches each column by
 * name. The shown section is read through bendViews, and errors through the fixture's message log,
 * which most slots require to stay empty.
 */
#include "direction/direction_window.h"

#include <QtTest>

// The bend's round picture, rectangular picture and geometry group, in SectionViews field order;
// sectionShown answers "round" only when the first alone is visible.
constexpr SectionViews bendViews{"OtvR", "OtvS", "OvtSRg"};

// The group "Отвод": the angle and R/Dэкв, the section, the sides and radius.
class BendWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startStateAndSearch() {
        DirectionWindow window;
        QCOMPARE(window.textOf("ColOtvCb"), QStringLiteral("0"));
        // The angle combo shows "0" with no item selected, while R/Dэкв below starts on its first
        // item, whose text is "1".
        QCOMPARE(window.comboIndex("ColOtvCb"), -1);
        QCOMPARE(window.textOf("StrOtvCb"), QStringLiteral("1"));
        QCOMPARE(window.comboIndex("StrOtvCb"), 0);
        for (const char* edit : {"OtvRLe", "OtvScLe", "OtvSaLe", "OtvSbLe"})
            QCOMPARE(window.textOf(edit), QStringLiteral("0"));
        // The result stays empty until a search or an input change runs the look-up.
        QCOMPARE(window.textOf("Otv"), QString());
        QVERIFY(window.find<QRadioButton>("OtvRgRound")->isChecked());
        QCOMPARE(window.sectionShown(bendViews), QStringLiteral("round"));
        // BitBtn4 runs the bend's look-up with the start inputs.
        window.click("BitBtn4");
        QCOMPARE(window.textOf("Otv"), QStringLiteral("0,06")); // angle 0 clamped to 20
        QVERIFY(window.messages.shown.isEmpty());
    }

    // Each row holds an angle and an R/Dэкв typed as text and the Otv text expected; the row names
    // say where the inputs fall against the table's breakpoints and which R/Dэкв row they use.
    void typingRunsTheLookUp_data() {
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("shown");
        QTest::newRow("breakpoint") << "45"
                                    << "1"
                                    << "0,13";
        QTest::newRow("between breakpoints") << "50"
                                             << "1"
                                             << "0,14";
        QTest::newRow("last breakpoint, wide row") << "180"
                                                   << "2"
                                                   << "0,21";
        QTest::newRow("below two, tight row") << "100"
                                              << "1,5"
                                              << "0,225";
        QTest::newRow("above two, wide row") << "100"
                                             << "2,5"
                                             << "0,16";
    }
    void typingRunsTheLookUp() {
        QFETCH(QString, angle);
        QFETCH(QString, ratio);
        QFETCH(QString, shown);
        DirectionWindow window;
        // Typing the angle already runs the look-up with R/Dэкв still at 1, so the check after
        // both typings sees the second run's result.
        window.typeInto("ColOtvCb", angle);
        window.typeInto("StrOtvCb", ratio);
        QCOMPARE(window.textOf("Otv"), shown);
        QVERIFY(window.messages.shown.isEmpty());
    }

    // A pick runs the look-up at once: 90 with R/Dэкв 1 gives 0,21, then picking 2 gives 0,15.
    void aPickRunsTheLookUpAtOnce() {
        DirectionWindow window;
        window.pickItem("ColOtvCb", QStringLiteral("90"));
        QCOMPARE(window.textOf("Otv"), QStringLiteral("0,21"));
        window.pickItem("StrOtvCb", QStringLiteral("2"));
        QCOMPARE(window.textOf("Otv"), QStringLiteral("0,15"));
    }

    void switchingTheSectionShowsItsPicturesAndKeepsTexts() {
        DirectionWindow window;
        // A search first, so a round result exists before the section changes.
        window.click("BitBtn4");
        window.click("OtvRgRectangular");
        QCOMPARE(window.sectionShown(bendViews), QStringLiteral("rectangular"));
        // Sides and C at "0": the look-up stops and the round result stays.
        QCOMPARE(window.textOf("Otv"), QStringLiteral("0,06"));
        // R typed while the rectangular section shows must survive the switch back, and with the
        // sides still 0 nothing rewrites R/Dэкв.
        window.typeInto("OtvRLe", QStringLiteral("0,5"));
        window.click("OtvRgRound");
        QCOMPARE(window.sectionShown(bendViews), QStringLiteral("round"));
        QCOMPARE(window.textOf("OtvRLe"), QStringLiteral("0,5"));
        QCOMPARE(window.textOf("StrOtvCb"), QStringLiteral("1"));
        QVERIFY(window.messages.shown.isEmpty());
    }

    // Besides the inputs, each row expects the C that the sides write into OtvScLe, the R/Dэкв
    // written into StrOtvCb and the result; the ratios agree with R over 2ab/(a+b), e.g. 0,5 /
    // (2·0,2·0,4/0,6) = 1,875.
    void rectangularSidesGiveCAndTheRatio_data() {
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("radius");
        QTest::addColumn<QString>("sideA");
        QTest::addColumn<QString>("sideB");
        QTest::addColumn<QString>("correction");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("shown");
        QTest::newRow("flat section") << "90"
                                      << "0,5"
                                      << "0,2"
                                      << "0,4"
                                      << "1,07"
                                      << "1,875"
                                      << "0,225";
        QTest::newRow("wide section") << "45"
                                      << "0,6"
                                      << "0,5"
                                      << "0,25"
                                      << "0,9"
                                      << "1,8"
                                      << "0,117";
        // 0,4999 / 0,25 = 1,9996 is written as 2, yet the result 0,21 is not the 0,15 that a
        // picked 2 gives at 90 degrees.
        QTest::newRow("shown 2 stays on the tight row") << "90"
                                                        << "0,4999"
                                                        << "0,25"
                                                        << "0,25"
                                                        << "1"
                                                        << "2"
                                                        << "0,21";
    }
    void rectangularSidesGiveCAndTheRatio() {
        QFETCH(QString, angle);
        QFETCH(QString, radius);
        QFETCH(QString, sideA);
        QFETCH(QString, sideB);
        QFETCH(QString, correction);
        QFETCH(QString, ratio);
        QFETCH(QString, shown);
        DirectionWindow window;
        // The section is switched first so the side edits are visible; side a is typed last, and
        // the checks come after that final change.
        window.click("OtvRgRectangular");
        window.typeInto("ColOtvCb", angle);
        window.typeInto("OtvRLe", radius);
        window.typeInto("OtvSbLe", sideB);
        window.typeInto("OtvSaLe", sideA);
        QCOMPARE(window.textOf("OtvScLe"), correction);
        QCOMPARE(window.textOf("StrOtvCb"), ratio);
        QCOMPARE(window.textOf("Otv"), shown);
        QVERIFY(window.messages.shown.isEmpty());
    }

    // The sides 0,2 and 0,4 with R 0,5 give the same 0,225 as the flat-section row, so the typed C
    // of 2 is not used while the sides are nonzero.
    void givenSidesOverrideATypedC() {
        DirectionWindow window;
        window.click("OtvRgRectangular");
        window.typeInto("OtvSaLe", QStringLiteral("0,2"));
        window.typeInto("OtvRLe", QStringLiteral("0,5"));
        window.typeInto("OtvSbLe", QStringLiteral("0,4"));
        window.typeInto("OtvScLe", QStringLiteral("2"));
        window.pickItem("ColOtvCb", QStringLiteral("90"));
        QCOMPARE(window.textOf("Otv"), QStringLiteral("0,225"));
        QCOMPARE(window.textOf("OtvScLe"), QStringLiteral("2")); // kept until a side changes
    }

    // With both sides 0 the typed C is used: angle 90 at R/Dэкв 1 gives 0,21, and 0,21 × 1,2 =
    // 0,252.
    void aTypedCServesWhileTheSidesAreZero() {
        DirectionWindow window;
        window.click("OtvRgRectangular");
        window.typeInto("OtvScLe", QStringLiteral("1,2"));
        QCOMPARE(window.textOf("Otv"), QString()); // C has no change handler
        window.typeInto("ColOtvCb", QStringLiteral("90"));
        QCOMPARE(window.textOf("Otv"), QStringLiteral("0,252"));
        QCOMPARE(window.textOf("StrOtvCb"), QStringLiteral("1"));
    }

    void typingASideComputesOnlyOnceItIsANumber() {
        DirectionWindow window;
        window.click("OtvRgRectangular");
        window.typeInto("OtvSbLe", QStringLiteral("0,4"));
        window.typeInto("OtvRLe", QStringLiteral("0,5"));
        window.typeInto("OtvSaLe", QString());
        // Neither "0" nor "0," reaches the computation: C keeps its start value and no message
        // appears.
        for (const QChar key : QStringLiteral("0,")) {
            window.typeKey("OtvSaLe", key);
            QCOMPARE(window.textOf("OtvScLe"), QStringLiteral("0"));
            QVERIFY(window.messages.shown.isEmpty());
        }
        // "0,0" is a side of zero: C is written, then Dэкв = 0 fails.
        window.typeKey("OtvSaLe", QLatin1Char('0'));
        QCOMPARE(window.textOf("OtvScLe"), QStringLiteral("1,1"));
        QCOMPARE(window.reported(), QStringLiteral("Floating point division by zero."));
        QCOMPARE(window.textOf("StrOtvCb"), QStringLiteral("1"));
        QCOMPARE(window.textOf("Otv"), QString());
        // Side a becomes "0,05": R/Dэкв = 0,5 / (2·0,05·0,4/0,45) = 5,625, and the message count
        // stays at the one division report.
        window.typeKey("OtvSaLe", QLatin1Char('5'));
        QCOMPARE(window.messages.shown.size(), 1);
        QCOMPARE(window.textOf("OtvScLe"), QStringLiteral("1,1"));
        QCOMPARE(window.textOf("StrOtvCb"), QStringLiteral("5,625"));
        QCOMPARE(window.textOf("Otv"), QStringLiteral("0,055"));
    }

    // The sides 0,2 and 0,4 are typed while R is still 0, so a result exists before R is emptied.
    void clearingTheRadiusIsAConversionError() {
        DirectionWindow window;
        window.click("OtvRgRectangular");
        window.typeInto("OtvSaLe", QStringLiteral("0,2"));
        window.typeInto("OtvSbLe", QStringLiteral("0,4"));
        QCOMPARE(window.textOf("Otv"), QStringLiteral("0,064")); // R 0: tight row, 0.06 × 1.07
        // An empty R fails the conversion and is reported, while C and Otv keep what they showed.
        window.typeInto("OtvRLe", QString());
        QCOMPARE(window.reported(), QStringLiteral("'' is not a valid floating point value."));
        QCOMPARE(window.textOf("OtvScLe"), QStringLiteral("1,07"));
        QCOMPARE(window.textOf("Otv"), QStringLiteral("0,064"));
    }

    // Each row names the combo that is emptied before the second search.
    void emptyInputsStopSilently_data() {
        QTest::addColumn<QString>("emptied");
        QTest::newRow("angle") << "ColOtvCb";
        QTest::newRow("R/Dэкв") << "StrOtvCb";
    }
    void emptyInputsStopSilently() {
        QFETCH(QString, emptied);
        DirectionWindow window;
        window.click("BitBtn4");
        // Neither empty text reaches the conversion: the second search leaves the earlier 0,06 and
        // reports nothing.
        window.typeInto(emptied.toLatin1().constData(), QString());
        window.click("BitBtn4");
        QCOMPARE(window.textOf("Otv"), QStringLiteral("0,06"));
        QVERIFY(window.messages.shown.isEmpty());
    }
};

// Builds the test application and runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(BendWindowTest)
#include "bend_window_test.moc"
