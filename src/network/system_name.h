#pragma once

#include "network/tee.h"

#include <string_view>

// A system named as Russian drawings and reports name it: "приточная
// система", "вытяжная система".

namespace velor::network {

constexpr std::string_view systemName(network::System system) {
    return system == network::System::Supply ? "приточная" : "вытяжная";
}

} // namespace velor::network
