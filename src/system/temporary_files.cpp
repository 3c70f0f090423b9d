/*
 * Finds the temporary directory and makes unique files there; the scratch stream's name is
 * unlinked at once, so its file lives only while it is open.
 */
#include "system/temporary_files.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace velor::system {

std::string temporaryDirectory() {
    const char* directory = std::getenv("TMPDIR");
    return directory && *directory ? directory : "/tmp";
}

int uniqueFile(std::string& pattern) {
    // mkstemp rewrites the X's in a writable, NUL-terminated copy; pattern changes only on
    // success.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int descriptor = mkstemp(name.data());
    if (descriptor >= 0)
        pattern = name.data();
    return descriptor;
}

std::FILE* temporaryFile() {
    std::string name = temporaryDirectory() + "/velor-XXXXXX";
    const int descriptor = uniqueFile(name);
    if (descriptor < 0)
        return nullptr;
    unlink(name.c_str());
    std::FILE* file = fdopen(descriptor, "w+b");
    if (!file)
        close(descriptor);
    return file;
}

} // namespace velor::system
