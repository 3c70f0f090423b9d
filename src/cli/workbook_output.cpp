#include "cli/workbook_output.h"

#include "cli/diagnostic_printer.h"
#include "network/network_input.h"
#include "text/with_comma.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

namespace velor::cli {
namespace {

bool endsWithXlsx(const std::string& name) {
    constexpr std::string_view extension = ".xlsx";
    if (name.size() < extension.size())
        return false;
    return std::equal(extension.begin(), extension.end(), name.end() - extension.size(),
                      [](char wanted, char given) {
                          return wanted == std::tolower(static_cast<unsigned char>(given));
                      });
}

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char shown[16];
    std::strftime(shown, sizeof shown, "%d.%m.%Y", &local);
    return shown;
}

} // namespace

std::optional<OutputFormat> outputFormatOf(const std::string& format, const std::string& output) {
    OutputFormat chosen = OutputFormat::Csv;
    if (format == "xlsx" || (format.empty() && endsWithXlsx(output)))
        chosen = OutputFormat::Xlsx;
    else if (!format.empty() && format != "csv") {
        std::fprintf(stderr,
                     "velor-calc: --format: ожидается csv или xlsx, а не «%s»\nСправка: "
                     "velor-calc --help\n",
                     format.c_str());
        return std::nullopt;
    }
    if (chosen == OutputFormat::Xlsx && (output.empty() || output == "-")) {
        std::fprintf(stderr, "velor-calc: книга .xlsx пишется только в файл: укажите -o "
                             "ФАЙЛ.xlsx\nСправка: velor-calc --help\n");
        return std::nullopt;
    }
    return chosen;
}

std::vector<report::Parameter> reportParameters(const duct::Settings& settings,
                                                const std::string& temperature,
                                                const std::string& input,
                                                std::vector<report::Parameter> own) {
    std::vector<report::Parameter> parameters;
    // Shown to the places they are given in; the cells hold them whole.
    parameters.push_back({"Плотность воздуха ρ", settings.air.density, {}, "кг/м³", "0.0###"});
    parameters.push_back(
        {"Кинематическая вязкость ν", settings.air.viscosity, {}, "м²/с", "0.00##E+00"});
    parameters.push_back({"Эквивалентная шероховатость Kэ", settings.roughness, {}, "мм"});
    if (const std::optional<double> celsius = text::numberOf(temperature))
        parameters.push_back({"Температура воздуха", celsius, {}, "°C"});
    else
        parameters.push_back({"Температура воздуха", std::nullopt,
                              "не задана: ρ и ν выше; строка со своей температурой — по ней", ""});
    parameters.insert(parameters.end(), own.begin(), own.end());
    parameters.push_back({std::string(report::inputFileParameter), std::nullopt,
                          input == "-" ? standardInput : input, ""});
    parameters.push_back({std::string(report::dateParameter), std::nullopt, today(), ""});
    parameters.push_back({"Программа", std::nullopt, std::string("Velor ") + VELOR_VERSION, ""});
    return parameters;
}

} // namespace velor::cli
