#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

// Opening what velor-calc is named to read and write: standard input and
// output for "-", and never an output over its own input.

namespace velor::cli {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

struct Stream {
    File owned{nullptr, std::fclose};
    std::FILE* stream = nullptr;
};

// The input named, or standard input for "-"; nothing, said on standard
// error, when it cannot be opened.
std::optional<Stream> openInput(const std::string& name);

// The output named, or standard output for "" and "-". It is emptied only once
// it is known not to be the input, which would be lost (inputIs says what the
// input is, in the message). Nothing, said on standard error, when it cannot be.
std::optional<Stream> openOutput(const std::string& name, std::FILE* input, const char* inputIs);

// Closes an output file; false, with errno set, when what was left to write
// could not be.
bool closeOutput(Stream& output);

} // namespace velor::cli
