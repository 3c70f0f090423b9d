/*
 * Drives a NetworkWindow through NetworkWindowFixture to check its file handling: opening a copy
 * of the example, saving it back byte for byte, saving a new system, failed opens and saves,
 * closing with unsaved edits, and exporting a workbook. Each test builds its own fixture. All
 * files live in one QTemporaryDir that initTestCase checks and every test shares, and
 * copyOfExample gives each test a fresh copy so an earlier save cannot leak into a later test.
 * Questions asked on close are answered by a timer that is queued before close() is called.
 */
#include "network_window_fixture.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

// The network window's files as an engineer uses them: what is typed is saved
// back into the file, the title says what is unsaved, closing asks before
// changes are lost, a file that cannot be read or written loses nothing of
// what is open, and the workbook is written beside.
class NetworkWindowFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;

    // Removes any earlier copy first, since QFile::copy does not overwrite an existing file;
    // without this a second call would fail and stop the run.
    QString copyOfExample() {
        const QString copy = m_folder.filePath(QStringLiteral("сеть.csv"));
        QFile::remove(copy);
        if (!QFile::copy(QStringLiteral(EXAMPLES "/network.csv"), copy))
            qFatal("the example was not copied");
        return copy;
    }

    // An empty array when the file cannot be opened, so a comparison against a missing file fails
    // instead of crashing.
    static QByteArray bytesOf(const QString& file) {
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    }

    // The button of the question the window asks next, clicked once it is up.
    static void answerNextQuestion(const QString& button) {
        // A zero timer fires only once an event loop runs, here the message box's own loop inside
        // close(), so the box is up by then; qFatal ends the run when no visible box has a button
        // with that text.
        QTimer::singleShot(0, [button] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                    for (QAbstractButton* choice : box->buttons())
                        if (choice->text() == button)
                            return choice->click();
            qFatal("no question with %s", qPrintable(button));
        });
    }

private slots:
    void initTestCase() {
        // Test mode points QStandardPaths at test locations, so whatever the window stores there
        // stays out of the user's own.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_folder.isValid());
    }

    void anUnchangedFileSavesAsItWas() {
        const QString file = copyOfExample();
        const QByteArray before = bytesOf(file);
        NetworkWindowFixture network;
        QString why;
        QVERIFY2(network.window.openNetworkFile(file, why), qPrintable(why));
        QVERIFY(network.window.saveTo(file, why));
        QCOMPARE(bytesOf(file), before);
    }

    void aTypedCellIsSavedAndTheTitleSaysWhatIsUnsaved() {
        const QString file = copyOfExample();
        NetworkWindowFixture network;
        QString why;
        QVERIFY2(network.window.openNetworkFile(file, why), qPrintable(why));
        // The [*] is Qt's placeholder for the modified mark, shown only while isWindowModified is
        // true.
        QCOMPARE(network.window.windowTitle(), QStringLiteral("сеть.csv[*] — Велор — сеть"));
        QVERIFY(!network.window.isWindowModified());
        const int flow = network.column(QStringLiteral("flow"));
        int row = 0;
        // Scans down to the first row whose flow cell shows something, so the edit changes a value
        // instead of filling a blank.
        while (network.shown(row, flow).isEmpty())
            ++row;
        network.type(row, flow, QStringLiteral("1234"));
        QVERIFY(network.window.isWindowModified());
        // The Save shortcut writes to the file that was opened and clears the modified mark.
        QTest::keySequence(&network.window, QKeySequence::Save);
        QVERIFY(!network.window.isWindowModified());
        // The file read again holds what was typed, and the figures follow it.
        NetworkWindowFixture reopened(NetworkWindowFixture::NewSystem);
        // Opened in a fixture started as a new system, so nothing of the example is loaded before
        // the saved file.
        QVERIFY2(reopened.window.openNetworkFile(file, why), qPrintable(why));
        QCOMPARE(reopened.shown(row, flow), QStringLiteral("1234"));
        QCOMPARE(reopened.window.summaryText(), network.window.summaryText());
        // Undone after the save, it is unsaved again.
        network.window.undoStack().undo();
        // The undo stack's clean point is the save, so stepping back past it marks the window
        // modified again.
        QVERIFY(network.window.isWindowModified());
    }

    void aNewSystemIsSavedAsAFileVelorCalcReads() {
        NetworkWindowFixture network(NetworkWindowFixture::NewSystem);
        const QString file = m_folder.filePath(QStringLiteral("новая.csv"));
        QString why;
        QVERIFY2(network.window.saveTo(file, why), qPrintable(why));
        QCOMPARE(network.window.windowTitle(), QStringLiteral("новая.csv[*] — Велор — сеть"));
        // The saved file must begin with the three bytes checked and use CRLF line ends.
        QVERIFY(bytesOf(file).startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytesOf(file).contains("\r\n"));
        NetworkWindowFixture reopened(NetworkWindowFixture::NewSystem);
        QVERIFY2(reopened.window.openNetworkFile(file, why), qPrintable(why));
        QCOMPARE(reopened.rows().rowCount(), network.rows().rowCount());
    }

    void aFileThatCannotBeReadOrWrittenLosesNothing_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("opening");
        QTest::addColumn<QString>("saidOf");
        QTest::newRow("no such file")
            << QStringLiteral("нет.csv") << true << QStringLiteral("не удалось открыть");
        // An empty name makes filePath return the temporary folder itself, so opening tries to
        // read a directory.
        QTest::newRow("a folder") << QString() << true << QStringLiteral("не удалось открыть");
        // The subfolder does not exist, so the write fails; only the shorter start of the message
        // is expected here.
        QTest::newRow("saved into no folder")
            << QStringLiteral("нет/сеть.csv") << false << QStringLiteral("не удалось");
    }

    // Each case first types a cell so there is unsaved work, then checks that the failed open or
    // save left that cell, the figures, the title and the modified mark as they were, with why
    // naming the failure.
    void aFileThatCannotBeReadOrWrittenLosesNothing() {
        QFETCH(QString, file);
        QFETCH(bool, opening);
        QFETCH(QString, saidOf);
        NetworkWindowFixture network;
        const int flow = network.column(QStringLiteral("flow"));
        int row = 0;
        while (network.shown(row, flow).isEmpty())
            ++row;
        network.type(row, flow, QStringLiteral("2222"));
        const QString summary = network.window.summaryText();
        const QString title = network.window.windowTitle();
        QString why;
        const QString path = m_folder.filePath(file);
        QVERIFY(opening ? !network.window.openNetworkFile(path, why)
                        : !network.window.saveTo(path, why));
        QVERIFY2(why.contains(saidOf), qPrintable(why));
        QCOMPARE(network.shown(row, flow), QStringLiteral("2222"));
        QCOMPARE(network.window.summaryText(), summary);
        QCOMPARE(network.window.windowTitle(), title);
        QVERIFY(network.window.isWindowModified());
    }

    void closingWithChangesAsks() {
        NetworkWindowFixture network;
        const int flow = network.column(QStringLiteral("flow"));
        int row = 0;
        while (network.shown(row, flow).isEmpty())
            ++row;
        network.type(row, flow, QStringLiteral("999"));
        // Queued before close() so that it answers the question close() raises: the first answer
        // keeps the window open and close() returns false, the second lets it close without
        // saving.
        answerNextQuestion(QStringLiteral("Отмена"));
        QVERIFY(!network.window.close());
        QVERIFY(network.window.isVisible());
        answerNextQuestion(QStringLiteral("Не сохранять"));
        QVERIFY(network.window.close());
    }

    void theWorkbookIsWrittenAndTheFiguresStay() {
        NetworkWindowFixture network;
        const QString summary = network.window.summaryText();
        const QString workbook = m_folder.filePath(QStringLiteral("сеть.xlsx"));
        QString why;
        QVERIFY2(network.window.exportWorkbookTo(workbook, why), qPrintable(why));
        // An .xlsx is a ZIP package, so a written workbook's bytes start with PK.
        QVERIFY(bytesOf(workbook).startsWith("PK"));
        QCOMPARE(network.window.summaryText(), summary);
        // A path under a missing folder must fail with a reason, and the figures must stay as they
        // were.
        QVERIFY(!network.window.exportWorkbookTo(m_folder.filePath("нет/сеть.xlsx"), why));
        QVERIFY(!why.isEmpty());
        QCOMPARE(network.window.summaryText(), summary);
    }
};

QTEST_MAIN(NetworkWindowFilesTest)
#include "network_window_files_test.moc"
