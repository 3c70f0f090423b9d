#pragma once

#include <string>

// A signal that ends the program (Ctrl-C, a kill, a closed terminal, an abort)
// takes the half-written files with it, as a failure does, and then ends the
// program as it would have. A few files at a time: a network's table and its
// rows are written side by side. A signal the user's shell ignores (nohup)
// stays ignored.

namespace velor::system {

// Whether the file named is now removed by such a signal: not while as many
// others are, nor for a name too long to keep.
bool removedOnSignal(const std::string& path);
// That file no longer removed by a signal; the signals' handling as it was
// once no file is watched.
void notRemovedOnSignal(const std::string& path);

} // namespace velor::system
