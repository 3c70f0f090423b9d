#pragma once

#include "route/element.h"

#include <string>
#include <string_view>

// Designers fill a section's flow and size on its first row only: the rows
// after it take them, as the file is read. A row without a flow takes the
// flow of the nearest row above that gives one; a bend, an elbow, a Z-shaped
// elbow, `other` or a device without a size takes the section the air is in
// after the row above (a transition's size2, any other row's size, given or
// taken).

namespace velor::route {

// The fittings that take the section above when they give none: a
// transition's sections are its own, and a duct's length needs its own.
bool takesTheSectionAbove(Element element);

// A transition leads the air from its size into its size2.
bool isTransition(Element element);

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

} // namespace velor::route
