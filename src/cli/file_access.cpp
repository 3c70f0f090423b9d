#include "cli/file_access.h"

#include <sys/stat.h>
#include <unistd.h>

namespace velor::cli {
namespace {

// What the system knows of an open regular file; nothing for a terminal, a
// pipe, a device.
std::optional<struct stat> regularFile(std::FILE* file) {
    struct stat status {};
    if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return status;
}

bool sameFile(std::FILE* first, std::FILE* second) {
    const std::optional<struct stat> one = regularFile(first);
    const std::optional<struct stat> other = regularFile(second);
    return one && other && one->st_dev == other->st_dev && one->st_ino == other->st_ino;
}

} // namespace

std::optional<Stream> openInput(const std::string& name) {
    if (name == "-")
        return Stream{File(nullptr, std::fclose), stdin};
    File file(std::fopen(name.c_str(), "rb"), std::fclose);
    if (!file) {
        std::fprintf(stderr, "velor-calc: не удалось открыть %s\n", name.c_str());
        return std::nullopt;
    }
    std::FILE* stream = file.get();
    return Stream{std::move(file), stream};
}

std::optional<Stream> openOutput(const std::string& name, std::FILE* input, const char* inputIs) {
    if (name.empty() || name == "-")
        return Stream{File(nullptr, std::fclose), stdout};
    // Opened for appending: emptied only once it is known not to be the input.
    File file(std::fopen(name.c_str(), "ab"), std::fclose);
    if (!file) {
        std::fprintf(stderr, "velor-calc: не удалось открыть для записи %s\n", name.c_str());
        return std::nullopt;
    }
    if (sameFile(input, file.get())) {
        std::fprintf(stderr, "velor-calc: %s — это %s: выберите другой файл\n", name.c_str(),
                     inputIs);
        return std::nullopt;
    }
    if (regularFile(file.get()) && ftruncate(fileno(file.get()), 0) != 0) {
        std::fprintf(stderr, "velor-calc: не удалось записать %s\n", name.c_str());
        return std::nullopt;
    }
    std::FILE* stream = file.get();
    return Stream{std::move(file), stream};
}

bool closeOutput(Stream& output) {
    return !output.owned || std::fclose(output.owned.release()) == 0;
}

} // namespace velor::cli
