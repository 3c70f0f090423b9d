/*
 * Arranges for one staged file to be unlinked when SIGINT, SIGTERM, SIGHUP or SIGQUIT arrives,
 * after which the program ends by that signal's default action. removedOnSignal keeps the name in
 * a fixed buffer and sets the handler only where the default was in place. notRemovedOnSignal puts
 * those back, so the two calls pair around the writing.
 */
#include "report/removed_on_signal.h"

#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstring>
#include <iterator>

namespace velor::report {
namespace {

// The file's name kept where the handler reaches it without allocating.
char watchedName[PATH_MAX];
volatile std::sig_atomic_t watching = 0;
constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction previousActions[std::size(endingSignals)];

// After unlinking, the signal is reset to its default and raised again, so the process ends with
// the status that signal would have given.
extern "C" void removeWatchedAndEnd(int signal) {
    if (watching)
        unlink(watchedName);
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

} // namespace

bool removedOnSignal(const std::string& staged) {
    if (watching || staged.size() >= sizeof watchedName)
        return false;
    std::memcpy(watchedName, staged.c_str(), staged.size() + 1);
    watching = 1;
    struct sigaction removing {};
    removing.sa_handler = removeWatchedAndEnd;
    sigfillset(&removing.sa_mask);
    for (std::size_t at = 0; at < std::size(endingSignals); ++at) {
        sigaction(endingSignals[at], nullptr, &previousActions[at]);
        // A signal the user's shell ignores (nohup) stays ignored.
        if (previousActions[at].sa_handler == SIG_DFL)
            sigaction(endingSignals[at], &removing, nullptr);
    }
    return true;
}

void notRemovedOnSignal() {
    for (std::size_t at = 0; at < std::size(endingSignals); ++at)
        if (previousActions[at].sa_handler == SIG_DFL)
            sigaction(endingSignals[at], &previousActions[at], nullptr);
    watching = 0;
}

} // namespace velor::report
