#include "quit_after_first_paint.h"
#include "shell/application_setup.h"
#include "shell/tform1.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    setUpApplication(application);
    TForm1 form1;
    form1.show();
    QuitAfterFirstPaint quitAfterPaint(form1);
    // Start-up ends with the first paint; tearing the window down is not part of it.
    std::_Exit(QApplication::exec());
}
