/*
 * Maps a --system name to its network system by searching one table, and builds from that same
 * table the text listing every accepted name, grouped by system. The names taken and the names
 * shown therefore cannot drift apart.
 */
#include "cli/system_option.h"

#include "network/system_name.h"

namespace velor::cli {
namespace {

struct SystemName {
    std::string_view name;
    network::System system;
};

// Four names per system. A system's names are listed in the order they appear here.
constexpr SystemName systemNames[] = {
    {"supply", network::System::Supply},    {"приток", network::System::Supply},
    {"приточная", network::System::Supply}, {"нагнетание", network::System::Supply},
    {"exhaust", network::System::Exhaust},  {"вытяжка", network::System::Exhaust},
    {"вытяжная", network::System::Exhaust}, {"всасывание", network::System::Exhaust},
};

std::string namesOf(network::System system) {
    std::string names;
    for (const SystemName& name : systemNames)
        if (name.system == system)
            (names += names.empty() ? "" : ", ") += name.name;
    return names;
}

} // namespace

// The match is exact and case-sensitive, so "Supply" is refused. The first entry with the name
// wins.
std::optional<network::System> systemNamed(std::string_view name) {
    for (const SystemName& known : systemNames)
        if (known.name == name)
            return known.system;
    return std::nullopt;
}

std::string systemNamesText() {
    // Puts network::systemName's text for the system first and its accepted names after it, in
    // parentheses.
    const auto named = [](network::System system) {
        return std::string(network::systemName(system)) + " (" + namesOf(system) + ")";
    };
    return named(network::System::Supply) + " или " + named(network::System::Exhaust);
}

} // namespace velor::cli
