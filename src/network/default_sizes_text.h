#pragma once

#include <string_view>

namespace velor::network {

// data/duct_sizes.txt as it stood when the build was configured.
std::string_view defaultSizesText();

} // namespace velor::network
