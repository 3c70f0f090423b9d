#pragma once

#include <string>

// A signal that ends the program (Ctrl-C, a kill, a closed terminal) takes a
// half-written file with it, as a failure does, and then ends the program as
// it would have. One file at a time; a signal the user's shell ignores (nohup)
// stays ignored.

namespace velor::report {

// Whether the file named is now removed by such a signal: not while another
// is, nor for a name too long to keep.
bool removedOnSignal(const std::string& path);
// The file no longer removed by a signal, the signals' handling as it was.
void notRemovedOnSignal();

} // namespace velor::report
