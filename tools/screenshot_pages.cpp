// Opens the window, shows each page in turn and saves what the screen shows
// as page-1.png ... page-3.png, in the folder given as the first argument.

#include "shell/application_setup.h"
#include "shell/tform1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    setUpApplication(application);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    TForm1 form1;
    form1.show();
    if (!QTest::qWaitForWindowExposed(&form1))
        return 1;
    const auto press = [&form1](const char* name) {
        form1.findChild<QAbstractButton*>(QLatin1String(name))->click();
    };
    const auto type = [&form1](const char* name, const char* text) {
        auto* edit = form1.findChild<QLineEdit*>(QLatin1String(name));
        if (auto* comboBox = form1.findChild<QComboBox*>(QLatin1String(name)))
            edit = comboBox->lineEdit();
        edit->setText(QString::fromUtf8(text));
    };
    // Some calculations, so the pictures show read-outs in use.
    for (const char* search : {"FindVelorKonfBtn", "DiffBtn", "VnRasshBtn"})
        press(search);
    // One section of each transition search rectangular, the other round, and
    // the searches run from them.
    press("D2CB");
    type("DiffD1", "0,5");
    type("h2Edit", "0,4");
    type("b2Edit", "0,2");
    type("LEdit", "0,5");
    for (const char* search : {"BitBtn2", "VnezSuzhBtn"})
        press(search);
    press("DiddDCb");
    type("DiffHLe", "0,2");
    type("DiffBLe", "0,3");
    type("DiffD2Cb", "0,4");
    type("DiffLLe", "0,5");
    for (const char* search : {"BitBtn3", "BitBtn6"})
        press(search);
    auto* pages = form1.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QTest::qWait(200);
        const QRect area = form1.frameGeometry();
        const QPixmap shot =
            form1.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        const QString file = folder.filePath(QStringLiteral("page-%1.png").arg(page + 1));
        if (!shot.save(file))
            return 1;
    }
    return 0;
}
