#pragma once

#include "network/tee.h"

#include <optional>
#include <string>
#include <string_view>

// --system: the names a system goes by, in English and as Russian designers
// say it (приток, приточная; the older нагнетание names the fan's side).

namespace velor::cli {

// Nothing for a name that is neither.
std::optional<network::System> systemNamed(std::string_view name);

// Every name taken, each system's together, for the help and for a refusal:
// "приточная (supply, приток, …) или вытяжная (exhaust, …)".
std::string systemNamesText();

} // namespace velor::cli
