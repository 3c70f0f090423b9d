/*
 * Names a column for messages by the file's trimmed heading in «», or by the English name when the
 * heading is blank or the same.
 */
#include "route/column_in_message.h"

#include "route/spaces.h"

namespace velor::route {

std::string columnInMessage(std::string_view written, std::string_view english) {
    const std::string_view heading = withoutSpacesAround(written);
    if (heading.empty() || heading == english)
        return std::string(english);
    return "«" + std::string(heading) + "»";
}

} // namespace velor::route
