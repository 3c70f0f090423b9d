/*
 * Drives the inlet confusor group through WindowFixture by clicking, typing and picking list
 * items, then checks the read-out and the recorded messages. The read-out changes only when
 * VKonfBtn is pressed. Typing, picking or switching the mounting leaves the last result in place.
 * Unreadable input leaves exactly one error message and keeps the earlier read-out.
 */
#include "support/window_fixture.h"

#include <QRadioButton>
#include <QtTest>

// The group "Конфузор входной": choosing the mounting, typing or picking the
// angle and n=l/D, pressing "Искать!".
class InletConfusorWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startStateGivesTheFirstColumn_data() {
        QTest::addColumn<QString>("mounting");
        QTest::addColumn<QString>("shown");
        QTest::newRow("flush") << "VZapodl"
                               << "0,5";
        QTest::newRow("free") << "VBezZapodl"
                              << "1";
    }
    void startStateGivesTheFirstColumn() {
        QFETCH(QString, mounting);
        QFETCH(QString, shown);
        WindowFixture window;
        // The start state is checked before any click: both lists read "0", flush mounting is
        // checked and the read-out is empty.
        QCOMPARE(window.textOf("ColKonf"), QStringLiteral("0"));
        QCOMPARE(window.textOf("StrKonf"), QStringLiteral("0"));
        QVERIFY(window.find<QRadioButton>("VZapodl")->isChecked());
        QCOMPARE(window.textOf("VKonfVelor"), QString());
        // In the "flush" row this clicks the button that is already checked, so the search runs on
        // the pure start state.
        window.click(mounting.toLatin1().constData());
        window.click("VKonfBtn");
        QCOMPARE(window.textOf("VKonfVelor"), shown);
        // A successful search shows no message.
        QVERIFY(window.messages.shown.isEmpty());
    }

    void typedInputsGiveTheCoefficient_data() {
        QTest::addColumn<QString>("mounting");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("relativeLength");
        QTest::addColumn<QString>("shown");
        QTest::newRow("flush, grid cell") << "VZapodl"
                                          << "45"
                                          << "0,25"
                                          << "0,13";
        QTest::newRow("free, between breakpoints") << "VBezZapodl"
                                                   << "100"
                                                   << "0,4"
                                                   << "0,2138";
        // Angle 200 and ratio 2 are both above the table and come back as the corner value 0,5.
        QTest::newRow("clamped above both axes") << "VBezZapodl"
                                                 << "200"
                                                 << "2"
                                                 << "0,5";
    }
    void typedInputsGiveTheCoefficient() {
        QFETCH(QString, mounting);
        QFETCH(QString, angle);
        QFETCH(QString, relativeLength);
        QFETCH(QString, shown);
        WindowFixture window;
        window.click(mounting.toLatin1().constData());
        window.typeInto("ColKonf", angle);
        window.typeInto("StrKonf", relativeLength);
        QCOMPARE(window.textOf("VKonfVelor"), QString()); // typing alone computes nothing
        window.click("VKonfBtn");
        QCOMPARE(window.textOf("VKonfVelor"), shown);
        QVERIFY(window.messages.shown.isEmpty());
    }

    void pickedItemsGiveTheirCell() {
        WindowFixture window;
        // Picking list items fills the same edit fields as typing; angle 60 with ratio 1 is the
        // grid cell FreeLastRow.
        window.pickItem("ColKonf", QStringLiteral("60"));
        window.pickItem("StrKonf", QStringLiteral("1"));
        // The mounting is chosen after the values, and the order does not matter because only the
        // button computes.
        window.click("VBezZapodl");
        QCOMPARE(window.textOf("ColKonf"), QStringLiteral("60"));
        QCOMPARE(window.textOf("StrKonf"), QStringLiteral("1"));
        QCOMPARE(window.textOf("VKonfVelor"), QString());
        window.click("VKonfBtn");
        QCOMPARE(window.textOf("VKonfVelor"), QStringLiteral("0,1"));
    }

    void switchingTheMountingWaitsForTheSearch() {
        WindowFixture window;
        window.typeInto("ColKonf", QStringLiteral("20"));
        window.typeInto("StrKonf", QStringLiteral("0,1"));
        window.click("VKonfBtn");
        // At angle 20, ratio 0,1 and flush mounting, the result is 0,325.
        QCOMPARE(window.textOf("VKonfVelor"), QStringLiteral("0,325"));
        window.click("VBezZapodl");
        QVERIFY(!window.find<QRadioButton>("VZapodl")->isChecked());
        // Switching to free mounting leaves the flush result shown until the next search.
        QCOMPARE(window.textOf("VKonfVelor"), QStringLiteral("0,325"));
        window.click("VKonfBtn");
        // The same inputs give 0,685 once the search runs with free mounting.
        QCOMPARE(window.textOf("VKonfVelor"), QStringLiteral("0,685"));
        window.click("VZapodl");
        QCOMPARE(window.textOf("VKonfVelor"), QStringLiteral("0,685"));
    }

    void unreadableInputIsRefusedAndTheReadoutKept_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("typed");
        QTest::newRow("point in the ratio") << "StrKonf"
                                            << "0.25";
        QTest::newRow("empty angle") << "ColKonf" << QString();
        QTest::newRow("empty ratio") << "StrKonf" << QString();
        QTest::newRow("letters") << "ColKonf"
                                 << "abc";
        // 1E400 is beyond the largest double, about 1.8E308, and must be refused.
        QTest::newRow("beyond the double range") << "StrKonf"
                                                 << "1E400";
    }
    void unreadableInputIsRefusedAndTheReadoutKept() {
        QFETCH(QString, input);
        QFETCH(QString, typed);
        WindowFixture window;
        // The first search sets the read-out to 0,5 from the start values, so the final check
        // shows that the failed search kept it.
        window.click("VKonfBtn");
        window.typeInto(input.toLatin1().constData(), typed);
        QCOMPARE(window.textOf(input.toLatin1().constData()), typed); // no key filter here
        window.click("VKonfBtn");
        // Every row, from an empty field to letters, must produce the same single error message.
        QCOMPARE(window.messages.onlyOne(),
                 (QStringList{"error", "Ошибка", "Не возможно обработать"}));
        QCOMPARE(window.textOf("VKonfVelor"), QStringLiteral("0,5"));
    }
};

QTEST_MAIN(InletConfusorWindowTest)
#include "inlet_confusor_window_test.moc"
