#pragma once

#include "duct/element.h"

#include <optional>
#include <string>
#include <string_view>

// Designers fill a section's flow and size on its first row only: the rows
// after it take them. A row without a flow takes the flow of the nearest row
// above that gives one; a row without a size is in the section the air is in
// after the row above: a transition's size2, any other row's size, given or
// taken. A network's section starts in its duct's size, wherever the duct
// row stands, and the rows of a route as the file goes. One rule for both.

namespace velor::duct {

// A transition leads the air from its size into its size2.
bool isTransition(Element element);

// Whether a row of this element without a size of its own is in the section
// of the air above: every element but a tee, whose sections are its
// network's.
bool takesTheSectionAbove(Element element);

// The section the air leaves a row in, from the row's size (its own or the
// one it took) and its size2: a transition's size2, an inlet confusor
// without one the duct it leads into (its size), a transition's unknown
// otherwise; any other row's size (a row of no known element: its own).
std::string_view sectionAfter(std::optional<Element> element, std::string_view size,
                              std::string_view size2);

class CarryDown {
public:
    // The next row, by its own texts: what it takes from above goes into
    // flow and size (emptied when it takes nothing).
    void next(std::string_view element, std::string_view ownFlow, std::string_view ownSize,
              std::string_view ownSize2, std::string& flow, std::string& size);

private:
    std::string m_flow;
    std::string m_section; // the air's, after the last row
};

} // namespace velor::duct
