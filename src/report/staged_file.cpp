#include "report/staged_file.h"

#include "route/output_failure.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace velor::report {
namespace {

// The file a link leads to, so that the link stays; the name itself otherwise.
std::string followed(const std::string& place) {
    struct stat link {};
    if (lstat(place.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return place;
    char target[PATH_MAX];
    return realpath(place.c_str(), target) ? std::string(target) : place;
}

// A signal that ends the program (Ctrl-C, a kill, a closed terminal) takes the
// staged file with it, as a failure does: its name kept where the handler
// reaches it without allocating. One file is staged at a time.
char stagedName[PATH_MAX];
volatile std::sig_atomic_t staging = 0;
constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction previousActions[std::size(endingSignals)];

extern "C" void removeStagedAndEnd(int signal) {
    if (staging)
        unlink(stagedName);
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

// Whether the handler now watches over the file named.
bool watchOver(const std::string& staged) {
    if (staging || staged.size() >= sizeof stagedName)
        return false;
    std::memcpy(stagedName, staged.c_str(), staged.size() + 1);
    staging = 1;
    struct sigaction removing {};
    removing.sa_handler = removeStagedAndEnd;
    sigfillset(&removing.sa_mask);
    for (std::size_t at = 0; at < std::size(endingSignals); ++at) {
        sigaction(endingSignals[at], nullptr, &previousActions[at]);
        // A signal the user's shell ignores (nohup) stays ignored.
        if (previousActions[at].sa_handler == SIG_DFL)
            sigaction(endingSignals[at], &removing, nullptr);
    }
    return true;
}

void stopWatching() {
    for (std::size_t at = 0; at < std::size(endingSignals); ++at)
        if (previousActions[at].sa_handler == SIG_DFL)
            sigaction(endingSignals[at], &previousActions[at], nullptr);
    staging = 0;
}

mode_t newFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

StagedFile::StagedFile(const std::string& place) : m_place(followed(place)) {
    struct stat existing {};
    const bool exists = stat(m_place.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        return;
    const std::size_t slash = m_place.rfind('/');
    const std::string directory = slash == std::string::npos ? "" : m_place.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? m_place : m_place.substr(slash + 1);
    std::string pattern = directory + "." + name + ".XXXXXX";
    std::vector<char> staged(pattern.begin(), pattern.end());
    staged.push_back('\0');
    const int file = mkstemp(staged.data());
    if (file < 0)
        return;
    fchmod(file, exists ? existing.st_mode & 07777 : newFileMode());
    close(file);
    m_staged = staged.data();
    m_watched = watchOver(m_staged);
}

StagedFile::~StagedFile() {
    if (!m_staged.empty())
        std::remove(m_staged.c_str());
    if (m_watched)
        stopWatching();
}

void StagedFile::putInPlace() {
    if (m_staged.empty())
        return;
    if (std::rename(m_staged.c_str(), m_place.c_str()) != 0)
        throw route::OutputFailure(std::strerror(errno));
    m_staged.clear();
    if (m_watched)
        stopWatching();
    m_watched = false;
}

} // namespace velor::report
