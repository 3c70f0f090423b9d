/*
 * Makes a temporary file beside the destination, named with a leading dot and a unique suffix,
 * gives it the old file's mode bits or those a new file would get, and has a fatal signal remove
 * it. path() gives the temporary name while one exists; putInPlace() renames it over the
 * destination, and the destructor removes any temporary left behind. When staging is refused (an
 * existing non-regular place, or no temporary made), m_staged stays empty and writing goes to the
 * place itself.
 */
#include "report/staged_file.h"

#include "report/removed_on_signal.h"
#include "route/output_failure.h"
#include "route/temporary_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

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

mode_t newFileMode() {
    // The mask can only be read by setting it, so it is set to 0 and put straight back; a mask of
    // 022 gives 0644.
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
    std::string staged = directory + "." + name + ".XXXXXX";
    const int file = route::uniqueFile(staged);
    if (file < 0)
        return;
    fchmod(file, exists ? existing.st_mode & 07777 : newFileMode());
    close(file);
    m_staged = std::move(staged);
    m_watched = removedOnSignal(m_staged);
}

StagedFile::~StagedFile() {
    if (!m_staged.empty())
        std::remove(m_staged.c_str());
    if (m_watched)
        notRemovedOnSignal();
}

void StagedFile::putInPlace() {
    if (m_staged.empty())
        return;
    // The temporary is in the place's own directory, so rename replaces the place in one step:
    // readers see the old file or the new one whole.
    if (std::rename(m_staged.c_str(), m_place.c_str()) != 0)
        throw route::OutputFailure(std::strerror(errno));
    // Emptied so that path() names the place again and the destructor removes nothing.
    m_staged.clear();
    if (m_watched)
        notRemovedOnSignal();
    m_watched = false;
}

} // namespace velor::report
