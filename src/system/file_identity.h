#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Which file a name leads to, to tell two names of one file from two files:
// "расчёт.csv", "./расчёт.csv" and a link to it are one. A file that is there
// is known by its device and inode; a name where no file is yet, by the full
// path it would be made at.

namespace velor::system {

struct FileIdentity {
    enum class Kind { Absent, Regular, Other }; // Other: a device, a pipe, a terminal
    Kind kind = Kind::Absent;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::string path; // of an absent file: its folder resolved, then its name

    bool operator==(const FileIdentity& other) const;
};

FileIdentity identityOf(const std::string& name);
// An open file's (standard output's, an input's).
FileIdentity identityOf(std::FILE* file);

} // namespace velor::system
