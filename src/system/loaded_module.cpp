#include "system/loaded_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace velor::system {

std::string programFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || static_cast<std::size_t>(length) == sizeof path)
        return {};
    const std::string program(path, static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/'));
}

void* moduleSymbol(const std::string& path, const char* symbol, std::string& failure) {
    // Every symbol bound now: a module that does not fit fails here, not
    // halfway through its work.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* found = module ? dlsym(module, symbol) : nullptr;
    if (!found) {
        const char* reason = dlerror();
        failure = reason ? reason : path;
    }
    return found;
}

void* nextDefinition(const char* symbol) {
    return dlsym(RTLD_NEXT, symbol);
}

} // namespace velor::system
