#include "cli/fitting_report.h"

#include "route/csv_format.h"
#include "route/route_run.h"
#include "route/row_figures_text.h"

#include <cstdio>
#include <memory>

namespace velor::cli {
namespace {

route::RowTexts textsOf(const std::string& element, const GivenColumns& given) {
    route::RowTexts texts;
    texts.element = element;
    for (const auto& [name, text] : given)
        route::columnText(texts, *route::inputColumnNamed(name)) = text;
    return texts;
}

void printLine(std::FILE* out, const char* caption, const std::string& text) {
    if (!text.empty())
        std::fprintf(out, "%s: %s\n", caption, text.c_str());
}

} // namespace

int reportFitting(const std::string& element, const GivenColumns& given,
                  const route::Settings& settings, std::FILE* out, std::FILE* messages) {
    try {
        const route::RowFigures figures = route::workOut(textsOf(element, given), settings);
        const route::FigureTexts texts = route::figureTextsOf(figures);
        for (const std::string& warning : figures.fitting.warnings)
            std::fprintf(messages, "velor-calc: предупреждение: %s\n", warning.c_str());
        for (const route::Derived& derived : figures.fitting.derived)
            std::fprintf(out, "%.*s: %s\n", static_cast<int>(derived.caption.size()),
                         derived.caption.data(), derived.text.c_str());
        printLine(out, "К.М.С.", texts.coefficient);
        printLine(out, "Скорость, м/с", texts.velocity);
        printLine(out, "Динамическое давление Pд, Па", texts.dynamicPressure);
        printLine(out, "Коэффициент трения λ", texts.frictionFactor);
        printLine(out, "Удельные потери на трение R, Па/м", texts.friction);
        printLine(out, "Потери давления, Па", texts.loss);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(messages, "velor-calc: %s\n", route::failureText(failure).c_str());
        return 1;
    }
}

int reportFittingAsCsv(const std::string& element, const GivenColumns& given,
                       const route::Settings& settings, std::FILE* out, std::FILE* messages) {
    // The row goes through the route's own reading and writing, so the two
    // cannot differ.
    const route::CsvFormat format(';');
    std::string route = "element";
    std::string row;
    format.appendField(row, element);
    for (const std::string_view column : route::inputColumns) {
        const auto found = given.find(std::string(column));
        if (found == given.end())
            continue;
        (route += ';') += column;
        row += ';';
        format.appendField(row, found->second);
    }
    route += '\n' + row + '\n';
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(
        fmemopen(route.data(), route.size(), "r"), std::fclose);
    if (!in)
        return route::UsageError;
    return route::runRoute(in.get(), "velor-calc", out, messages, settings);
}

} // namespace velor::cli
