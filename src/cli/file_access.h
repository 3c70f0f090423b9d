#pragma once

#include "system/staged_file.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

// Opening what velor-calc is named to read and write: standard input and
// output for "-", never an output over its own input, and an output file
// written beside its place, put there only once it is written whole.

namespace velor::cli {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

struct Stream {
    File owned{nullptr, std::fclose};
    std::FILE* stream = nullptr;
};

// The input named, or standard input for "-"; nothing, said on standard
// error, when it cannot be opened.
std::optional<Stream> openInput(const std::string& name);

// Where a result goes: standard output, or a file staged beside its place. A
// file dropped before finish() is left as it was.
class Output {
public:
    // file: none for standard output.
    Output(std::string name, std::unique_ptr<system::StagedFile> file);

    const std::string& name() const { return m_name; }
    bool toStandardOutput() const { return !m_file; }
    // What to write to: nullptr, with errno set, when it cannot be written.
    std::FILE* stream();
    // For a library that opens a file by name: one that opens this file.
    std::string nameOfFile() const { return m_file->nameOfOpenFile(); }
    // Everything written put where it goes, a file in its place; false, with
    // errno set, when it could not be.
    bool finish() { return !m_file || m_file->putInPlace(); }

private:
    std::string m_name;
    std::unique_ptr<system::StagedFile> m_file;
};

// The output named, or standard output for "" and "-". Nothing, said on
// standard error, when it is the input (inputIs says what the input is, in
// the message) or cannot be written; the file that is there stays as it is.
std::optional<Output> openOutput(const std::string& name, std::FILE* input, const char* inputIs);

// Whether two outputs named are one: "-" and "" are standard output.
bool sameOutput(const std::string& first, const std::string& second);

} // namespace velor::cli
