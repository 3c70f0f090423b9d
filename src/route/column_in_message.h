#pragma once

#include <string>
#include <string_view>

namespace velor::route {

// A column as a message names it: by the file's own heading in «», which the
// user can find in the file ("«Длина, м» = 250: ..."), and by its English name
// bare when that is what the file wrote, or when it wrote none.
std::string columnInMessage(std::string_view written, std::string_view english);

} // namespace velor::route
