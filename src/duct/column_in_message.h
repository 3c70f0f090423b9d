#pragma once

#include "duct/column_places.h"

#include <string>
#include <string_view>

// Messages speak of a row's columns by their English names ("length = 250:
// …"); a file whose header names them otherwise hears its own words.

namespace velor::duct {

// A column as a message names it: by the file's own heading in «», which the
// user can find in the file ("«Длина, м» = 250: ..."), and by its English name
// bare when that is what the file wrote, or when it wrote none.
std::string columnInMessage(std::string_view written, std::string_view english);

// A row's message whose first word is an input column's English name, that
// word put as the file's header writes it: "length = 250: …" under a heading
// "Длина, м" becomes "«Длина, м» = 250: …". Any other message as it is.
std::string inFileWords(std::string message, const ColumnPlaces& columns);

} // namespace velor::duct
