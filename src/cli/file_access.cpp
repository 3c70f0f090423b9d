/*
 * Opens the streams velor-calc reads and writes. openInput takes "-" as stdin and gives it a null
 * owner, so stdin is never closed. openOutput takes "" and "-" as stdout. For any other name it
 * refuses a name that is the input file itself, and otherwise writes through a StagedFile that
 * finish() later puts in place. sameOutput compares what system::identityOf reports for each name.
 * Each failure is printed on stderr and returned as an empty optional.
 */
#include "cli/file_access.h"

#include "system/file_identity.h"

#include <cerrno>
#include <cstring>

namespace velor::cli {
namespace {

bool isStandardOutput(const std::string& name) {
    return name.empty() || name == "-";
}

system::FileIdentity identityOfOutput(const std::string& name) {
    return isStandardOutput(name) ? system::identityOf(stdout) : system::identityOf(name);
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

Output::Output(std::string name, std::unique_ptr<system::StagedFile> file)
    : m_name(std::move(name)), m_file(std::move(file)) {}

std::FILE* Output::stream() {
    return m_file ? m_file->stream() : stdout;
}

std::optional<Output> openOutput(const std::string& name, std::FILE* input, const char* inputIs) {
    if (isStandardOutput(name))
        return Output(name, nullptr);
    const system::FileIdentity read = system::identityOf(input);
    // Only a regular-file input is compared, so a pipe as input never blocks an output. The check
    // comes before the StagedFile is made, so a refused name leaves the file that is there
    // untouched.
    if (read.kind == system::FileIdentity::Kind::Regular && read == system::identityOf(name)) {
        std::fprintf(stderr, "velor-calc: %s — это %s: выберите другой файл\n", name.c_str(),
                     inputIs);
        return std::nullopt;
    }
    auto file = std::make_unique<system::StagedFile>(name);
    if (!file->opened()) {
        std::fprintf(stderr, "velor-calc: не удалось открыть для записи %s: %s\n", name.c_str(),
                     std::strerror(errno));
        return std::nullopt;
    }
    return Output(name, std::move(file));
}

bool sameOutput(const std::string& first, const std::string& second) {
    // Two standard-output names match without asking the system. Otherwise stdout's own identity
    // is compared, so "-" and the file stdout is redirected to count as one.
    if (isStandardOutput(first) && isStandardOutput(second))
        return true;
    return identityOfOutput(first) == identityOfOutput(second);
}

} // namespace velor::cli
