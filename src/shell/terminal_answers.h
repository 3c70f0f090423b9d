#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// `velor --help` and `velor --version` answer on the terminal and end the
// program there, before any window or display is needed; any other command
// line opens the window. Returns normally only when there is nothing to answer.
void answerTerminalRequests(int& argc, char** argv);

// Whether the command line asks for the network window (`velor --network
// [FILE]`): the file it names, empty for a new system; nothing for the
// calculator. Given the arguments Qt leaves once the application is made.
std::optional<QString> networkRequested(const QStringList& arguments);
