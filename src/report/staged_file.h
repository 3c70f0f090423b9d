#pragma once

#include <string>

// A file written under a temporary name beside its place and put there whole
// only once it is written: a failure halfway leaves the file that was there as
// it was, and nothing of the new one. The new file takes the old one's
// permissions, or those a new file gets. A place that is not a regular file (a
// device, a pipe), or a directory where no file can be made, is written
// directly. A signal that ends the program meanwhile removes the staged file.

namespace velor::report {

class StagedFile {
public:
    explicit StagedFile(const std::string& place);
    // The temporary file removed unless put in place.
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Where the file is to be written.
    const std::string& path() const { return m_staged.empty() ? m_place : m_staged; }
    // Puts the written file in its place; throws route::OutputFailure.
    void putInPlace();

private:
    std::string m_place;    // the place itself, a link followed
    std::string m_staged;   // the temporary file; empty when writing in place
    bool m_watched = false; // removed by a signal that ends the program
};

} // namespace velor::report
