/*
 * Tells files apart by identity. An existing file is known by the device and inode from stat or
 * fstat, a missing one by the resolved path it would be created at, and equality compares
 * whichever the kind calls for.
 */
#include "system/file_identity.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>

namespace velor::system {
namespace {

FileIdentity identityOf(const struct stat& status) {
    FileIdentity identity;
    identity.kind =
        S_ISREG(status.st_mode) ? FileIdentity::Kind::Regular : FileIdentity::Kind::Other;
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
    return identity;
}

// The full path a file of this name would be made at: its folder resolved
// (".", "..", links), its own name as given.
std::string pathToMake(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    // A name without a slash is taken in the current folder; "/tmp/a.csv" splits into "/tmp/" and
    // "a.csv".
    const std::string folder = slash == std::string::npos ? "." : name.substr(0, slash + 1);
    const std::string own = slash == std::string::npos ? name : name.substr(slash + 1);
    char resolved[PATH_MAX];
    if (!realpath(folder.c_str(), resolved))
        return name;
    return std::string(resolved) + "/" + own;
}

} // namespace

bool FileIdentity::operator==(const FileIdentity& other) const {
    if (kind != other.kind)
        return false;
    if (kind == Kind::Absent)
        return path == other.path;
    return device == other.device && inode == other.inode;
}

FileIdentity identityOf(const std::string& name) {
    struct stat status {};
    if (stat(name.c_str(), &status) == 0)
        return identityOf(status);
    FileIdentity absent;
    absent.path = pathToMake(name);
    return absent;
}

FileIdentity identityOf(std::FILE* file) {
    struct stat status {};
    if (fstat(fileno(file), &status) == 0)
        return identityOf(status);
    // When fstat fails, the identity is Absent with an empty path.
    return {};
}

} // namespace velor::system
