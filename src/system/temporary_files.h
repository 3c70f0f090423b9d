#pragma once

#include <cstdio>
#include <string>

// Files kept only while the program runs, where the user keeps such files:
// $TMPDIR, else /tmp.

namespace velor::system {

std::string temporaryDirectory();

// A new file named after pattern, its last six characters "XXXXXX" made
// unique, open for writing and reading; its descriptor, and pattern made its
// name, or -1 with errno set when none can be made.
int uniqueFile(std::string& pattern);

// A new file there, open for writing and reading, gone once closed; nullptr
// with errno set when none can be made.
std::FILE* temporaryFile();

} // namespace velor::system
