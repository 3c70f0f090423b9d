#pragma once

#include <cstdio>
#include <string>

// A file written under a temporary name beside its place, open from the
// moment it is asked for, and put in its place only once written whole: a
// failure or a signal halfway leaves the file that was there as it was, and
// nothing of the new one. The new file takes the old one's permissions, or
// those a new file gets. A place that is not a regular file (a device, a
// pipe), or in a folder where no file can be made, is written directly.

namespace velor::system {

class StagedFile {
public:
    // Opened at once, the place itself never made nor emptied here; opened()
    // tells whether it could be, errno why not.
    explicit StagedFile(const std::string& place);
    // The temporary file removed unless put in place.
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    bool opened() const { return m_descriptor >= 0; }
    // The file to write, from its start: a place written directly is emptied
    // now. nullptr with errno set when it cannot be.
    std::FILE* stream();
    // A name that opens this very file, for a library that opens what it
    // writes by name: the name of the open descriptor where the system has
    // one, so nothing put meanwhile under the temporary name is written.
    std::string nameOfOpenFile() const;
    // Closes the file and puts it in its place; false, with errno set, when
    // what was written did not all get there or it could not be put there.
    bool putInPlace();

private:
    void openDirectly(int stagingError);
    // The stream flushed and the file closed; false, with errno set, when what
    // was written did not all get there.
    bool closeWritten();

    std::string m_place;   // the place itself, a link followed
    std::string m_staged;  // the temporary file; empty when writing in place
    int m_descriptor = -1; // the file open for writing
    std::FILE* m_stream = nullptr;
    bool m_watched = false; // removed by a signal that ends the program
};

} // namespace velor::system
