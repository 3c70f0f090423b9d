#include "quit_after_first_paint.h"
#include "shell/application_setup.h"
#include "shell/tform1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    setUpApplication(application);
    TForm1 form1;
    form1.show();
    QuitAfterFirstPaint quitAfterPaint(form1);
    return QApplication::exec();
}
