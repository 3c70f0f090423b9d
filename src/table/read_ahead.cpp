/*
 * Reads a file's first 64 KiB block to guess its encoding and, if still undecided, reads on:
 * winding back with fgetpos/fsetpos where the stream allows, else copying what is read into an
 * unlinked temporary file. read then hands out the first block, then the copy, then the file
 * itself, so each byte is given once whatever was read ahead.
 */
#include "table/read_ahead.h"

#include "system/temporary_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace velor::table {
namespace {

constexpr std::size_t blockSize = 1 << 16;

} // namespace

bool ReadAhead::tellEncoding() {
    m_first.resize(blockSize);
    m_first.resize(std::fread(m_first.data(), 1, blockSize, m_in));
    if (std::ferror(m_in))
        return unreadable();
    m_guess.feed(m_first);
    // A short first block means the file ended, so there is nothing more to read for the verdict.
    if (m_guess.verdict() == text::TextEncoding::Unknown && m_first.size() == blockSize &&
        !readOn())
        return false;
    m_guess.finish();
    return true;
}

// The file past its first block, read through for its encoding.
bool ReadAhead::readOn() {
    std::fpos_t after;
    // Where the position cannot be saved, the bytes read past the block are copied so they can be
    // given again.
    const bool windsBack = std::fgetpos(m_in, &after) == 0;
    if (!windsBack) {
        m_copy.reset(system::temporaryFile());
        if (!m_copy) {
            m_failure = "не удалось создать временный файл в " + system::temporaryDirectory() +
                        ": " + std::strerror(errno);
            return false;
        }
    }
    std::vector<char> block(blockSize);
    while (m_guess.verdict() == text::TextEncoding::Unknown) {
        const std::size_t read = std::fread(block.data(), 1, block.size(), m_in);
        if (read == 0)
            break;
        if (m_copy && std::fwrite(block.data(), 1, read, m_copy.get()) != read)
            return copyNotWritten();
        m_guess.feed({block.data(), read});
    }
    if (std::ferror(m_in))
        return unreadable();
    // A file that winds back stands just after the first block, where read picks it up.
    if (windsBack)
        return std::fsetpos(m_in, &after) == 0 || unreadable();
    if (std::fflush(m_copy.get()) != 0)
        return copyNotWritten();
    std::rewind(m_copy.get());
    return true;
}

bool ReadAhead::unreadable() {
    m_failure = "не удалось прочитать файл";
    return false;
}

bool ReadAhead::copyNotWritten() {
    m_failure = "не удалось сохранить копию во временном файле в " + system::temporaryDirectory() +
                ": " + std::strerror(errno);
    return false;
}

std::size_t ReadAhead::read(std::span<char> into) {
    if (m_firstRead < m_first.size()) {
        const std::size_t size = std::min(into.size(), m_first.size() - m_firstRead);
        std::memcpy(into.data(), m_first.data() + m_firstRead, size);
        m_firstRead += size;
        return size;
    }
    if (m_copy) {
        if (const std::size_t size = std::fread(into.data(), 1, into.size(), m_copy.get()))
            return size;
        // A copy that ran dry without error gives way to the file itself; a failed one ends
        // reading, and failed() then reports it.
        m_copyFailed = std::ferror(m_copy.get()) != 0;
        m_copy.reset();
        if (m_copyFailed)
            return 0;
    }
    return std::fread(into.data(), 1, into.size(), m_in);
}

bool ReadAhead::failed() const {
    return m_copyFailed || std::ferror(m_in);
}

} // namespace velor::table
