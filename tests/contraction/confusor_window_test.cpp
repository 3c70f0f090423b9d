/*
 * Drives the confusor group through WindowFixture: it types or picks the angle in ColKonf1 and the
 * ratio in StrKonf1, then clicks FindVelorKonfBtn. Each slot uses a fresh window and checks the
 * VelorKonf read-out and the messages the window showed. Nothing is computed until the button is
 * clicked, and a refused search leaves the earlier read-out as it was.
 */
#include "support/window_fixture.h"

#include <QtTest>

// The group "Конфузор": typing the angle and n=l/D, pressing "Искать!".
class ConfusorWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The start texts "0" and "0" give the first cell's 0,41, the same value as the function's own
    // test.
    void startValuesGiveTheFirstCell() {
        WindowFixture window;
        QCOMPARE(window.textOf("ColKonf1"), QStringLiteral("0"));
        QCOMPARE(window.textOf("StrKonf1"), QStringLiteral("0"));
        QCOMPARE(window.textOf("VelorKonf"), QString());
        window.click("FindVelorKonfBtn");
        QCOMPARE(window.textOf("VelorKonf"), QStringLiteral("0,41"));
        QVERIFY(window.messages.shown.isEmpty());
    }

    // These rows repeat cases of the function's test, so a window that reads its inputs
    // differently fails here.
    void typedInputsGiveTheCoefficient_data() {
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("relativeLength");
        QTest::addColumn<QString>("shown");
        QTest::newRow("angle above the table") << "90"
                                               << "0"
                                               << "0,24";
        QTest::newRow("rounded twice") << "12,5"
                                       << "0,3"
                                       << "0,333";
        QTest::newRow("long confusor, any angle") << "500"
                                                  << "1,25"
                                                  << "0,1";
    }
    void typedInputsGiveTheCoefficient() {
        QFETCH(QString, angle);
        QFETCH(QString, relativeLength);
        QFETCH(QString, shown);
        WindowFixture window;
        window.typeInto("ColKonf1", angle);
        window.typeInto("StrKonf1", relativeLength);
        QCOMPARE(window.textOf("VelorKonf"), QString()); // typing alone computes nothing
        window.click("FindVelorKonfBtn");
        QCOMPARE(window.textOf("VelorKonf"), shown);
        QVERIFY(window.messages.shown.isEmpty());
    }

    // Picking a list item only sets the text, and the search reads that text like a typed one.
    void pickingListItemsComputesNothingUntilSearch() {
        WindowFixture window;
        window.pickItem("ColKonf1", QStringLiteral("90"));
        QCOMPARE(window.textOf("ColKonf1"), QStringLiteral("90"));
        QCOMPARE(window.textOf("VelorKonf"), QString());
        window.click("FindVelorKonfBtn");
        QCOMPARE(window.textOf("VelorKonf"), QStringLiteral("0,24"));
    }

    void missingInputIsWarnedAndTheReadoutKept_data() {
        QTest::addColumn<QString>("emptied");
        QTest::newRow("angle") << "ColKonf1";
        QTest::newRow("relative length") << "StrKonf1";
    }
    // The first click fills in 0,41, so the later check shows that the warning leaves the read-out
    // untouched.
    void missingInputIsWarnedAndTheReadoutKept() {
        QFETCH(QString, emptied);
        WindowFixture window;
        window.click("FindVelorKonfBtn");
        window.typeInto(emptied.toLatin1().constData(), QString());
        window.click("FindVelorKonfBtn");
        QCOMPARE(window.messages.onlyOne(),
                 (QStringList{"warning", "Ошибка",
                              "Должны быть известны \rОтношения площадей, большей "
                              "к меньшей и, \rУгол раскрытия конфузора"}));
        QCOMPARE(window.textOf("VelorKonf"), QStringLiteral("0,41"));
    }

    // A point is not turned into a comma in this field. The search then ends in the general error
    // message, with no warning of its own.
    void aPointInTheRatioGoesToTheGeneralErrorReport() {
        WindowFixture window;
        window.click("FindVelorKonfBtn");
        window.typeInto("StrKonf1", QStringLiteral("0.15"));
        QCOMPARE(window.textOf("StrKonf1"), QStringLiteral("0.15")); // no key filter here
        window.click("FindVelorKonfBtn");
        QCOMPARE(window.messages.onlyOne(),
                 (QStringList{"error", "Велор", "'0.15' is not a valid floating point value."}));
        QCOMPARE(window.textOf("VelorKonf"), QStringLiteral("0,41"));
    }

    // No earlier search ran here, so the read-out stays empty after the overflow message.
    void aNumberBeyondTheDoubleRangeIsAnOverflow() {
        WindowFixture window;
        window.typeInto("ColKonf1", QStringLiteral("1E400"));
        window.click("FindVelorKonfBtn");
        QCOMPARE(window.messages.shown.size(), 1);
        QCOMPARE(window.messages.shown.front().text, QStringLiteral("Floating point overflow."));
        QCOMPARE(window.textOf("VelorKonf"), QString());
    }
};

QTEST_MAIN(ConfusorWindowTest)
#include "confusor_window_test.moc"
