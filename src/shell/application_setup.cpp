#include "shell/application_setup.h"

#include "shell/group_box_style.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Arial with an 11-pixel character height (8 points at 96 dots per inch): the
// size every position in the forms is laid out for. Where Arial is missing,
// fontconfig substitutes the metric-compatible Liberation Sans.
QFont windowFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    return font;
}

void installStandardButtonTexts(QApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator; // the boxes then speak English; everything else is unchanged
}

} // namespace

void setUpApplication(QApplication& application) {
    // The application's name, not its display name: Qt appends a display name to
    // every window title, and the caption must read exactly "Велор 2.0".
    QApplication::setApplicationName(applicationTitle);
    // The desktop entry's name: desktops match the window to its menu entry and icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELOR_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/velor.svg")));
    QApplication::setFont(windowFont());
    // Over whatever style the application would use; set before any widget exists,
    // so nothing is polished twice.
    QApplication::setStyle(new GroupBoxStyle(QApplication::style()));
    installStandardButtonTexts(application);
}
