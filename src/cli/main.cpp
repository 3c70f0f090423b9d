#include "cli/command_line.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <new>

int main(int argc, char* argv[]) {
    // A reader that goes away (a closed pipe) is a failed write to report and
    // stop at, not a signal that ends the program without a word.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return runCommandLine(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("velor-calc: не хватает памяти\n", stderr);
        return 2;
    } catch (const std::exception& failure) {
        // What no command foresaw: said, and the job not done.
        std::fprintf(stderr, "velor-calc: сбой: %s\n", failure.what());
        return 2;
    }
}
