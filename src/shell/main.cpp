/*
 * Starts the program: it answers terminal requests first, sets the application up, then runs the
 * event loop for either the network window or the calculator window.
 */
#include "network_window/network_window.h"
#include "shell/application_setup.h"
#include "shell/terminal_answers.h"
#include "shell/tform1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Runs before QApplication exists, so --help and --version need no display.
    answerTerminalRequests(argc, argv);
    QApplication application(argc, argv);
    setUpApplication(application);
    // `velor --network [FILE]` opens the network's window; `velor` alone the calculator.
    if (const std::optional<QString> file = networkRequested(QApplication::arguments())) {
        velor::network_window::NetworkWindow network;
        network.openOnStart(*file);
        network.show();
        return QApplication::exec();
    }
    TForm1 form1;
    form1.show();
    return QApplication::exec();
}
