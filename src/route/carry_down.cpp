/*
 * Fills in the flow and size left blank on a route's rows from the rows above. It keeps the last
 * flow given and the section the air is in after each row.
 */
#include "route/carry_down.h"

#include "route/element.h"

#include <optional>

namespace velor::route {
bool isTransition(Element element) {
    switch (element) {
    case Element::InletConfusor:
    case Element::Confusor:
    case Element::Contraction:
    case Element::Diffuser:
    case Element::Expansion:
        return true;
    default:
        return false;
    }
}

bool takesTheSectionAbove(Element element) {
    return element == Element::Bend || element == Element::Elbow || element == Element::ZElbow ||
           element == Element::Other || element == Element::Device;
}

void CarryDown::next(std::string_view element, std::string_view ownFlow, std::string_view ownSize,
                     std::string_view ownSize2, std::string& flow, std::string& size) {
    flow.clear();
    size.clear();
    // An empty flow takes the kept one; a given flow replaces it for the rows below.
    if (ownFlow.empty())
        flow = m_flow;
    else
        m_flow.assign(ownFlow);

    const std::optional<Element> known = elementNamed(element);
    // A transition hands nothing to its own row and sets the section to its size2, even when that
    // is empty.
    if (known && isTransition(*known)) {
        m_section.assign(ownSize2);
        return;
    }
    if (!ownSize.empty()) {
        m_section.assign(ownSize);
        return;
    }
    // A duct giving size "S", then a bend without one: the bend's size becomes "S", and the kept
    // section stays "S".
    if (known && takesTheSectionAbove(*known))
        size = m_section;
    else
        m_section.clear(); // a row without a section of its own: the air's is not known after it
}

} // namespace velor::route
