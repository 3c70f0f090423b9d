#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velor::report {

// Parameters a printed page's header names besides.
inline constexpr std::string_view inputFileParameter = "Исходный файл";
inline constexpr std::string_view dateParameter = "Дата расчёта";

// One line of a report's sheet "Параметры": what its figures depend on, with
// its value and its unit.
struct Parameter {
    std::string name;
    std::optional<double> number; // else the text
    std::string text;
    std::string unit;
    const char* numberFormat = nullptr; // Excel's; nullptr for its General
};

// The text of the parameter named so; empty when there is none.
inline std::string_view parameterText(const std::vector<Parameter>& parameters,
                                      std::string_view name) {
    for (const Parameter& parameter : parameters)
        if (parameter.name == name)
            return parameter.text;
    return {};
}

} // namespace velor::report
