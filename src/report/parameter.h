#pragma once

#include <optional>
#include <string>

namespace velor::report {

// One line of a report's sheet "Параметры": what its figures depend on, with
// its value and its unit.
struct Parameter {
    std::string name;
    std::optional<double> number; // else the text
    std::string text;
    std::string unit;
    const char* numberFormat = nullptr; // Excel's; nullptr for its General
};

} // namespace velor::report
