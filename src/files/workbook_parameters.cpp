/*
 * Builds the rows of a workbook's parameter sheet as report::Parameter values. reportParameters
 * lists the air and wall settings, the temperature or a note why there is none, the caller's own
 * rows, the input file, today's date and the program's version. networkParameters gives a
 * network's system, tolerance, velocity limit and the list the sizes come from. Rows come back in
 * the order they are pushed, which is the order listed.
 */
#include "files/workbook_parameters.h"

#include "network/system_name.h"
#include "system/local_date.h"
#include "text/with_comma.h"

namespace velor::files {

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
    // When text::numberOf gives no number, the row carries an explanatory note in place of a value
    // and has no unit.
    if (const std::optional<double> celsius = text::numberOf(temperature))
        parameters.push_back({"Температура воздуха", celsius, {}, "°C"});
    else
        parameters.push_back({"Температура воздуха", std::nullopt,
                              "не задана: ρ и ν выше; строка со своей температурой — по ней", ""});
    // The caller's rows go between the settings and the file, date and program rows, in the order
    // given. The default empty list adds nothing.
    parameters.insert(parameters.end(), own.begin(), own.end());
    // The input file and date rows are named by report constants rather than literals, and their
    // values are text only.
    parameters.push_back({std::string(report::inputFileParameter), std::nullopt, input, ""});
    parameters.push_back(
        {std::string(report::dateParameter), std::nullopt, system::todayShown(), ""});
    // VELOR_VERSION is a string supplied by the build; the same macro is compared against the
    // workbook module's version.
    parameters.push_back({"Программа", std::nullopt, std::string("Velor ") + VELOR_VERSION, ""});
    return parameters;
}

std::vector<report::Parameter> networkParameters(const network::NetworkSettings& network,
                                                 const std::string& sizesFile) {
    // An empty sizesFile is shown as the built-in list's file; any other name is shown as given.
    return {
        {"Система", std::nullopt, std::string(network::systemName(network.system)), ""},
        {"Допустимая невязка", network.tolerance, {}, "%"},
        {"Скорость подбора сечений vmax", network.maxVelocity, {}, "м/с"},
        {"Ряд размеров", std::nullopt,
         sizesFile.empty() ? "встроенный (data/duct_sizes.txt)" : sizesFile, ""},
    };
}

} // namespace velor::files
