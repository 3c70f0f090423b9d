/*
 * Checks that the window and velor-calc give the same read-outs for the same geometry. Each data
 * row holds four things: the page index, the steps performed on the window in order, the controls
 * whose texts are read afterwards, and velor-calc's arguments. The test performs the steps on a
 * fresh WindowFixture, then collects the controls' texts in the listed order. It compares that
 * list with velor-calc's printed values, so the order of shownIn must follow the order of the
 * lines velor-calc prints.
 */
#include "support/window_fixture.h"

#include <QProcess>
#include <QtTest>

// The window and velor-calc on the same inputs: every text a search or a
// derivation writes and the К.М.С. shown must be the same. The window gets
// the texts typed and its button pressed; velor-calc gets the same geometry as
// options, its sections in millimetres.
class ParityWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Each row's "command" mirrors its steps. A section typed in metres as "0,2" goes to
    // velor-calc as "200", and two typed sides "0,22" and "1" become "220x1000", the first side
    // typed coming first. Lengths, radii, angles and ratios pass unchanged, with the same decimal
    // comma.
    void sameTextsAsTheWindow_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("shownIn");
        QTest::addColumn<QStringList>("command");
        // Page indices given to WindowFixture::showPage; each row's steps name controls found on
        // that page.
        constexpr int contraction = 0;
        constexpr int expansion = 1;
        constexpr int direction = 2;

        // The arguments in each row follow the order the window takes its inputs, so a row can be
        // checked by reading its steps and command side by side.
        QTest::newRow("confusor search")
            << contraction << QStringList{"DiffD1=0,2", "DiffD2=0,1", "LEdit=0,5", "BitBtn2"}
            << QStringList{"ColKonf1", "StrKonf1", "VelorKonf"}
            << QStringList{"confusor", "--size", "200", "--size2", "100", "--length", "0,5"};
        QTest::newRow("inlet confusor search, standing free")
            << contraction
            << QStringList{"VBezZapodl", "DiffD1=0,25", "DiffD2=0,16", "LEdit=0,3", "BitBtn1"}
            << QStringList{"ColKonf", "StrKonf", "VKonfVelor"}
            << QStringList{"inlet-confusor", "--size", "250",        "--size2", "160",
                           "--length",       "0,3",    "--mounting", "free"};
        QTest::newRow("confusor search, angle given")
            << contraction
            << QStringList{"DiffD1=0,2", "DiffD2=0,1", "KonfGeomRG0", "LEdit=30", "BitBtn2"}
            << QStringList{"ColKonf1", "StrKonf1", "VelorKonf"}
            << QStringList{"confusor", "--size", "200", "--size2", "100", "--angle", "30"};
        // A rounded area read back from its text changes the coefficient here.
        QTest::newRow("confusor search between flat rectangles")
            << contraction << QStringList{"D1CB",         "h1Edit=0,22", "b1Edit=1", "D2CB",
                                          "h2Edit=0,031", "b2Edit=1",    "LEdit=1",  "BitBtn2"}
            << QStringList{"ColKonf1", "StrKonf1", "VelorKonf"}
            << QStringList{"confusor", "--size", "220x1000", "--size2", "31x1000", "--length", "1"};
        // A search by the table's own inputs fills only the coefficient, so one text is compared.
        QTest::newRow("confusor by its table")
            << contraction << QStringList{"ColKonf1=30", "StrKonf1=0,5", "FindVelorKonfBtn"}
            << QStringList{"VelorKonf"} << QStringList{"confusor", "--angle", "30", "--n", "0,5"};
        QTest::newRow("sudden contraction search")
            << contraction
            << QStringList{"D1CB", "h1Edit=0,4", "b1Edit=0,2", "DiffD2=0,2", "VnezSuzhBtn"}
            << QStringList{"VnSuzhCb", "VnSuzhLe"}
            << QStringList{"contraction", "--size", "400x200", "--size2", "200"};
        QTest::newRow("diffuser search")
            << expansion << QStringList{"DiffD1Cb=0,2", "DiffD2Cb=0,4", "DiffLLe=0,5", "BitBtn3"}
            << QStringList{"ColDiff", "StrDiff", "DiffVelor"}
            << QStringList{"diffuser", "--size", "200", "--size2", "400", "--length", "0,5"};
        QTest::newRow("diffuser search between rectangles")
            << expansion << QStringList{"DiffTypeRgRectangular", "DiddDCb",   "DiffHLe=0,2",
                                        "DiffBLe=0,3",           "DiffDCb2",  "DiffH2Le=0,4",
                                        "DiffB2Le=0,5",          "DiffLLe=1", "BitBtn3"}
            << QStringList{"ColDiff", "StrDiff", "DiffVelor"}
            << QStringList{"diffuser", "--size", "200x300", "--size2", "400x500", "--length", "1"};
        QTest::newRow("sudden expansion search")
            << expansion
            << QStringList{"DiffD1Cb=0,2", "DiffDCb2", "DiffH2Le=0,4", "DiffB2Le=0,2", "BitBtn6"}
            << QStringList{"VnRasshCb", "VnRasshLe"}
            << QStringList{"expansion", "--size", "200", "--size2", "400x200"};
        // Given the ratio directly, no section is typed and only the coefficient's text is
        // compared.
        QTest::newRow("sudden expansion by its ratio")
            << expansion << QStringList{"VnRasshCb=0,3", "VnRasshBtn"} << QStringList{"VnRasshLe"}
            << QStringList{"expansion", "--n", "0,3"};
        QTest::newRow("bend from its sides and radius")
            << direction << QStringList{"OtvRgRectangular", "OtvSaLe=0,2", "OtvSbLe=0,4",
                                        "OtvRLe=0,5",       "ColOtvCb=90", "BitBtn4"}
            << QStringList{"OtvScLe", "StrOtvCb", "Otv"}
            << QStringList{"bend", "--size", "200x400", "--radius", "0,5", "--angle", "90"};
        QTest::newRow("sharp-edged elbow from its sides")
            << direction
            << QStringList{"KolenoRgRectangular", "KolenoA=0,4", "KolenoB=0,2", "KolenoCb=90",
                           "BitBtn7"}
            << QStringList{"KolenoC", "Koleno"}
            << QStringList{"elbow", "--size", "400x200", "--angle", "90"};
        // l/b read back from its text changes the coefficient here.
        QTest::newRow("z-shaped elbow from its sides and offset")
            << direction
            << QStringList{"UtkaRgRectangular", "UtkaALe=0,2", "UtkaBLe=0,248", "UtkaLLe=0,01",
                           "UtkaBtn"}
            << QStringList{"UtkaCLe", "UtkaColCb", "Utka"}
            << QStringList{"z-elbow", "--size", "200x248", "--length", "0,01"};
        QTest::newRow("z-shaped elbow by its ratio")
            << direction << QStringList{"UtkaColCb=2,5", "UtkaBtn"} << QStringList{"Utka"}
            << QStringList{"z-elbow", "--n", "2,5"};
    }

    // Every row starts from its own WindowFixture, so no input or read-out carries over from an
    // earlier row.
    void sameTextsAsTheWindow() {
        QFETCH(int, page);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shownIn);
        QFETCH(QStringList, command);

        WindowFixture window;
        window.showPage(page);
        for (const QString& step : steps) {
            // Half-typed inputs may be reported on the way; the last step, the
            // button, must go through without a word.
            window.messages.shown.clear();
            window.perform(step);
        }
        // A message here means the window stopped on a question or an error, so its read-outs
        // would not be the computed ones.
        QVERIFY2(window.messages.shown.isEmpty(), "the window asked or reported something");
        QStringList inWindow;
        // textOf takes a C string, hence the Latin-1 conversion of the control's name.
        for (const QString& control : shownIn)
            inWindow << window.textOf(control.toLatin1().constData());

        // The lists must match in count, order and text. A velor-calc failure gives a one-item
        // list carrying its standard error, which then shows in the comparison's output.
        QCOMPARE(velorCalcTexts(command), inWindow);
    }

private:
    // What velor-calc prints, a text a line after its caption; its warnings
    // under the figures are its own.
    static QStringList velorCalcTexts(const QStringList& arguments) {
        // VELOR_CALC is the program's path as the build gives it. waitForFinished uses Qt's
        // default timeout and returns false on a timeout as well as on a failed start.
        QProcess velorCalc;
        velorCalc.start(QStringLiteral(VELOR_CALC), arguments);
        if (!velorCalc.waitForFinished() || velorCalc.exitCode() != 0)
            return {QStringLiteral("velor-calc failed: ") +
                    QString::fromUtf8(velorCalc.readAllStandardError())};
        QStringList texts;
        // Empty lines are skipped, so a blank line between velor-calc's sections adds no entry.
        for (const QString& line :
             QString::fromUtf8(velorCalc.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
            // Warning lines are dropped, so a warning velor-calc prints does not disturb the
            // comparison with the window. Each remaining line keeps everything after its first ":
            // ", so a value holding ": " itself stays whole.
            if (!line.startsWith(QStringLiteral("Предупреждение: ")))
                texts << line.section(QStringLiteral(": "), 1);
        }
        return texts;
    }
};

// The .moc include after this is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(ParityWindowTest)
#include "parity_window_test.moc"
