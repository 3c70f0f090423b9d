#pragma once

// `velor --help` and `velor --version` answer on the terminal and end the
// program there, before any window or display is needed; any other command
// line opens the window. Returns normally only when there is nothing to answer.
void answerTerminalRequests(int& argc, char** argv);
