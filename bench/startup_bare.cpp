#include "quit_after_first_paint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Файл"));
    window.setCentralWidget(new QWidget);
    window.centralWidget()->setFixedSize(732, 489);
    window.show();
    QuitAfterFirstPaint quitAfterPaint(window);
    return QApplication::exec();
}
