/*
 * Maps each element to its name in a file and its Russian description, and finds an element by
 * that name.
 */
#include "route/element.h"

#include <array>

namespace velor::route {
namespace {

constexpr std::array names{
    ElementName{Element::Duct, "duct", "прямой участок воздуховода"},
    ElementName{Element::InletConfusor, "inlet-confusor", "конфузор входной"},
    ElementName{Element::Confusor, "confusor", "конфузор"},
    ElementName{Element::Contraction, "contraction", "внезапное сужение"},
    ElementName{Element::Diffuser, "diffuser", "диффузор"},
    ElementName{Element::Expansion, "expansion", "внезапное расширение"},
    ElementName{Element::Bend, "bend", "отвод"},
    ElementName{Element::Elbow, "elbow", "колено с острыми кромками на повороте"},
    ElementName{Element::ZElbow, "z-elbow", "колено z-образное"},
    ElementName{Element::Other, "other", "местное сопротивление с заданным К.М.С."},
};

} // namespace

std::span<const ElementName> elementNames() {
    return names;
}

std::optional<Element> elementNamed(std::string_view name) {
    // A linear search with an exact, case-sensitive match: "Duct" or " duct" finds nothing.
    // Element::Device has no entry, so no name yields it.
    for (const ElementName& entry : names) {
        if (entry.name == name)
            return entry.element;
    }
    return std::nullopt;
}

} // namespace velor::route
