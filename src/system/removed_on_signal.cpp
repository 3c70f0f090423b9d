/*
 * Keeps up to four file paths to delete if the process is ended by a signal. Registering the first
 * path installs a handler for each ending signal still at its default action, and unregistering
 * the last path puts the earlier actions back. The handler unlinks each path in use, resets the
 * default action and raises the signal again, so the process still ends as that signal demands.
 */
#include "system/removed_on_signal.h"

#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <iterator>

namespace velor::system {
namespace {

// The files' names kept where the handler reaches them without allocating;
// a slot is in use while its flag is set.
struct Watched {
    char name[PATH_MAX];
    volatile std::sig_atomic_t inUse;
};
Watched watched[4];
std::size_t watchedCount = 0;
constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT};
struct sigaction previousActions[std::size(endingSignals)];

extern "C" void removeWatchedAndEnd(int signal) {
    for (const Watched& file : watched)
        if (file.inUse)
            unlink(file.name);
    // Returning to the default action before raising makes the re-raised signal end the process as
    // it would have without the handler.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

void handleEndingSignals() {
    struct sigaction removing {};
    removing.sa_handler = removeWatchedAndEnd;
    // Every signal is blocked while the handler runs, so a second ending signal cannot interrupt
    // the deletions.
    sigfillset(&removing.sa_mask);
    for (std::size_t at = 0; at < std::size(endingSignals); ++at) {
        sigaction(endingSignals[at], nullptr, &previousActions[at]);
        // A signal the user's shell ignores (nohup) stays ignored.
        if (previousActions[at].sa_handler == SIG_DFL)
            sigaction(endingSignals[at], &removing, nullptr);
    }
}

void restoreEndingSignals() {
    for (std::size_t at = 0; at < std::size(endingSignals); ++at)
        if (previousActions[at].sa_handler == SIG_DFL)
            sigaction(endingSignals[at], &previousActions[at], nullptr);
}

} // namespace

bool removedOnSignal(const std::string& path) {
    // The name and its terminating zero must fit the PATH_MAX slot.
    if (path.size() >= PATH_MAX)
        return false;
    for (Watched& file : watched) {
        if (file.inUse)
            continue;
        std::memcpy(file.name, path.c_str(), path.size() + 1);
        std::atomic_signal_fence(std::memory_order_release); // the name whole before it is used
        file.inUse = 1;
        if (watchedCount++ == 0)
            handleEndingSignals();
        return true;
    }
    return false;
}

void notRemovedOnSignal(const std::string& path) {
    for (Watched& file : watched) {
        if (!file.inUse || path != file.name)
            continue;
        file.inUse = 0;
        if (--watchedCount == 0)
            restoreEndingSignals();
        return;
    }
}

} // namespace velor::system
