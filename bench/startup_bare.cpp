#include "quit_after_first_paint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Файл"));
    window.setCentralWidget(new QWidget);
    window.centralWidget()->setFixedSize(732, 489);
    window.show();
    QuitAfterFirstPaint quitAfterPaint(window);
    // Start-up ends with the first paint; tearing the window down is not part of it.
    std::_Exit(QApplication::exec());
}
