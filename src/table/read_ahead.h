#pragma once

#include "text/text_encoding.h"

#include <cstdio>
#include <memory>
#include <span>
#include <string>

// A file read ahead to its first bytes above ASCII, which tell its encoding,
// however far down they are, and then read again from where it stood: an
// output written as the file is read is in the file's encoding from its first
// byte, a Russian warning on a row above them included. A file that can be
// read again is wound back; one that cannot (a pipe) is copied as it is read
// ahead to a temporary file, read first. The first block is kept in memory, so
// that a file that shows its encoding there needs neither.

namespace velor::table {

class ReadAhead {
public:
    explicit ReadAhead(std::FILE* in) : m_in(in) {}

    // Reads ahead until the encoding shows or the file ends. False, failure()
    // saying why, when the file could not be read or the copy not written.
    bool tellEncoding();
    // Unknown while none was told, and for a file of ASCII alone.
    text::TextEncoding encoding() const { return m_guess.verdict(); }
    const std::string& failure() const { return m_failure; }

    // The file's next bytes, those read ahead first; 0 at its end, or when it
    // could not be read (failed()).
    std::size_t read(std::span<char> into);
    bool failed() const;

private:
    bool readOn();
    // False, with failure() said.
    bool unreadable();
    bool copyNotWritten();

    std::FILE* m_in;
    text::EncodingGuess m_guess;
    std::string m_first;         // the first block read ahead
    std::size_t m_firstRead = 0; // how much of it was read again
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_copy{nullptr, std::fclose};
    bool m_copyFailed = false;
    std::string m_failure;
};

} // namespace velor::table
