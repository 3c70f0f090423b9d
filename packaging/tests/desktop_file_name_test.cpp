#include "shell/application_setup.h"

#include <QApplication>
#include <QFileInfo>
#include <QtTest>

// Desktops tie a running window to its menu entry and icon by the desktop file
// name the application gives: it must name the entry the build installs.
class DesktopFileNameTest : public QObject {
    Q_OBJECT

private slots:
    void namesTheInstalledMenuEntry() {
        auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
        QVERIFY(application);
        setUpApplication(*application);
        const QString entry = QGuiApplication::desktopFileName() + QStringLiteral(".desktop");
        QCOMPARE(entry, QFileInfo(QStringLiteral(DESKTOP_ENTRY)).fileName());
    }
};

QTEST_MAIN(DesktopFileNameTest)
#include "desktop_file_name_test.moc"
