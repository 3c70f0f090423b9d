#pragma once

#include <string>

namespace velor::system {

// Today's date where the user is, as Russian documents write it: "14.12.2026".
std::string todayShown();

} // namespace velor::system
