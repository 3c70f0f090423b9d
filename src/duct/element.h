#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

// The elements a duct route is made of: straight ducts, the fittings the window
// has a calculator for, and fittings whose coefficient the engineer gives.

namespace velor::duct {

enum class Element {
    Duct,
    InletConfusor,
    Confusor,
    Contraction, // sudden
    Diffuser,
    Expansion, // sudden
    Bend,
    Elbow, // sharp-edged
    ZElbow,
    Other,     // a coefficient given by the user: a grille, a damper
    Device,    // equipment given by its pressure drop: a filter, a heater, a silencer
    TeePass,   // a tee, straight through: worked out from a network's flows
    TeeBranch, // a tee, into its branch
};

struct ElementName {
    Element element;
    std::string_view name;        // as written in a route file and on the command line
    std::string_view description; // in Russian, for the help
    // What a route file may call it instead, in small letters; empty names
    // after the last.
    std::array<std::string_view, 2> russianNames;
};

// Every element, in the order the help lists them.
std::span<const ElementName> elementNames();

// The element a name stands for, English or Russian, in any case, with spaces
// around it; nothing for an unknown name.
std::optional<Element> elementNamed(std::string_view name);

} // namespace velor::duct
