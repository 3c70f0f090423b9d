#include "system/staged_file.h"

#include "system/removed_on_signal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

namespace velor::system {
namespace {

// The file a link leads to, so that the link stays; the name itself otherwise.
std::string followed(const std::string& place) {
    struct stat link {};
    if (lstat(place.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return place;
    char target[PATH_MAX];
    return realpath(place.c_str(), target) ? std::string(target) : place;
}

mode_t newFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// A hidden name beside the place: the place's own, for the user to see whose
// it is, unless that would be too long a name.
std::string stagingPattern(const std::string& place) {
    const std::size_t slash = place.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : place.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? place : place.substr(slash + 1);
    constexpr std::size_t added = sizeof "..XXXXXX" - 1;
    return folder + "." + (name.size() + added <= NAME_MAX ? name : "velor") + ".XXXXXX";
}

} // namespace

StagedFile::StagedFile(const std::string& place) : m_place(followed(place)) {
    struct stat existing {};
    const bool exists = stat(m_place.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        openDirectly(0);
        return;
    }
    std::string staged = stagingPattern(m_place);
    const int file = mkstemp(staged.data()); // the pattern made the file's name
    if (file < 0) {
        openDirectly(exists ? 0 : errno);
        return;
    }
    fchmod(file, exists ? existing.st_mode & 07777 : newFileMode());
    m_descriptor = file;
    m_staged = std::move(staged);
    m_watched = removedOnSignal(m_staged);
}

// Never made here: a place that is not there, where no file could be staged,
// could not be made either (stagingError says why not).
void StagedFile::openDirectly(int stagingError) {
    m_descriptor = open(m_place.c_str(), O_WRONLY | O_CLOEXEC);
    if (m_descriptor < 0 && errno == ENOENT && stagingError != 0)
        errno = stagingError;
}

StagedFile::~StagedFile() {
    closeWritten();
    if (!m_staged.empty())
        unlink(m_staged.c_str());
    if (m_watched)
        notRemovedOnSignal(m_staged);
}

std::FILE* StagedFile::stream() {
    if (m_stream)
        return m_stream;
    struct stat written {};
    if (m_staged.empty() && fstat(m_descriptor, &written) == 0 && S_ISREG(written.st_mode) &&
        ftruncate(m_descriptor, 0) != 0)
        return nullptr;
    m_stream = fdopen(m_descriptor, "wb");
    return m_stream;
}

std::string StagedFile::nameOfOpenFile() const {
    const std::string byDescriptor = "/dev/fd/" + std::to_string(m_descriptor);
    struct stat named {};
    struct stat open {};
    if (stat(byDescriptor.c_str(), &named) == 0 && fstat(m_descriptor, &open) == 0 &&
        named.st_dev == open.st_dev && named.st_ino == open.st_ino)
        return byDescriptor;
    return m_staged.empty() ? m_place : m_staged;
}

bool StagedFile::closeWritten() {
    std::FILE* stream = std::exchange(m_stream, nullptr);
    const int descriptor = std::exchange(m_descriptor, -1);
    if (!stream)
        return descriptor < 0 || close(descriptor) == 0;
    errno = 0;
    const bool flushed = std::fflush(stream) == 0 && !std::ferror(stream);
    const int reason = errno != 0 ? errno : EIO; // a write that failed before, unsaid
    const bool closed = std::fclose(stream) == 0;
    if (!flushed)
        errno = reason;
    return flushed && closed;
}

bool StagedFile::putInPlace() {
    if (!closeWritten())
        return false;
    if (m_staged.empty())
        return true;
    if (std::rename(m_staged.c_str(), m_place.c_str()) != 0)
        return false;
    if (m_watched)
        notRemovedOnSignal(m_staged);
    m_watched = false;
    m_staged.clear();
    return true;
}

} // namespace velor::system
