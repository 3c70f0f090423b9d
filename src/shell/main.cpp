#include "shell/application_setup.h"
#include "shell/terminal_answers.h"
#include "shell/tform1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    answerTerminalRequests(argc, argv);
    QApplication application(argc, argv);
    setUpApplication(application);
    TForm1 form1;
    form1.show();
    return QApplication::exec();
}
