#include "duct/column_in_message.h"

#include "text/spaces.h"

namespace velor::duct {
namespace {

// Where a message's first word ends when it is a column's name: before " «",
// " =", ":" or ",", as the core's messages put a column first.
bool endsAColumnName(std::string_view rest) {
    return rest.starts_with(" «") || rest.starts_with(" =") || rest.starts_with(":") ||
           rest.starts_with(",");
}

} // namespace

std::string columnInMessage(std::string_view written, std::string_view english) {
    const std::string_view heading = text::withoutSpacesAround(written);
    if (heading.empty() || heading == english)
        return std::string(english);
    return "«" + std::string(heading) + "»";
}

std::string inFileWords(std::string message, const ColumnPlaces& columns) {
    for (std::size_t input = 0; input < std::size(inputColumns); ++input) {
        const std::string_view english = inputColumns[input];
        const std::string_view text = message;
        if (!text.starts_with(english) || !endsAColumnName(text.substr(english.size())))
            continue;
        const std::string written = columnInMessage(columns.writtenName(input), english);
        if (written != english)
            message.replace(0, english.size(), written);
        break;
    }
    return message;
}

} // namespace velor::duct
