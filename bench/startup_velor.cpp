#include "shell/application_setup.h"
#include "shell/tform1.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    setUpApplication(application);
    TForm1 form1;
    form1.show();
    QTimer::singleShot(0, &application, &QApplication::quit);
    return QApplication::exec();
}
