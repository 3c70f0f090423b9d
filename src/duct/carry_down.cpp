/*
 * Fills each row's missing flow and size from the rows above it. CarryDown keeps the last flow
 * given and the section the air leaves the last row in, so next must be called once per row, in
 * order. The free functions decide which elements change the section and which take it from above.
 */
#include "duct/carry_down.h"

namespace velor::duct {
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
    return element != Element::TeePass && element != Element::TeeBranch;
}

std::string_view sectionAfter(std::optional<Element> element, std::string_view size,
                              std::string_view size2) {
    if (!element || !isTransition(*element))
        return size;
    if (!size2.empty())
        return size2;
    // For a transition without size2, an inlet confusor leads into its own size; any other
    // transition leaves the section empty for the next row.
    return *element == Element::InletConfusor ? size : std::string_view();
}

void CarryDown::next(std::string_view element, std::string_view ownFlow, std::string_view ownSize,
                     std::string_view ownSize2, std::string& flow, std::string& size) {
    // Both outputs are cleared first, so a row that gives its own values reports that it took
    // nothing.
    flow.clear();
    size.clear();
    if (ownFlow.empty())
        flow = m_flow;
    else
        m_flow.assign(ownFlow);

    const std::optional<Element> known = elementNamed(element);
    // A tee or an unknown element without a size takes nothing, so its empty size also leaves the
    // section empty for the row after it.
    if (ownSize.empty() && known && takesTheSectionAbove(*known))
        size = m_section;
    // A diffuser row with no size and a size2 of "400x400" sets the next row's section to
    // "400x400".
    m_section.assign(sectionAfter(known, ownSize.empty() ? size : ownSize, ownSize2));
}

} // namespace velor::duct
