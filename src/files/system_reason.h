#pragma once

#include <string>

// Why the system refused a file, in Russian: the window shows it in a message
// box whatever the machine's language.

namespace velor::files {

// The reason for a failure of errno's value.
std::string systemReason(int error);

} // namespace velor::files
