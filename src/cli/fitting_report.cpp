#include "cli/fitting_report.h"

#include "cli/diagnostic_printer.h"
#include "cli/exit_status.h"
#include "lookup/failures.h"
#include "route/csv_format.h"
#include "route/route_columns.h"
#include "route/route_run.h"
#include "route/row_error.h"
#include "route/row_figures_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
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

void print(const route::RowFigures& figures, std::FILE* out) {
    const route::FigureTexts texts = route::figureTextsOf(figures);
    for (const route::Derived& derived : figures.fitting.derived)
        std::fprintf(out, "%.*s: %s\n", static_cast<int>(derived.caption.size()),
                     derived.caption.data(), derived.text.c_str());
    printLine(out, "К.М.С.", texts.coefficient);
    printLine(out, "Скорость, м/с", texts.velocity);
    printLine(out, "Динамическое давление Pд, Па", texts.dynamicPressure);
    printLine(out, "Коэффициент трения λ", texts.frictionFactor);
    printLine(out, "Удельные потери на трение R, Па/м", texts.friction);
    printLine(out, "Потери давления, Па", texts.loss);
    for (const std::string& warning : figures.warnings)
        std::fprintf(out, "Предупреждение: %s\n", warning.c_str());
}

// Whatever was printed must have reached the output.
int written(std::FILE* out, std::FILE* messages, int status) {
    errno = 0;
    if (std::fflush(out) == 0 && !std::ferror(out))
        return status;
    std::fprintf(messages, "velor-calc: не удалось записать %s: %s\n", standardOutput,
                 errno != 0 ? std::strerror(errno) : "ошибка записи");
    return UsageError;
}

} // namespace

int reportFitting(const std::string& element, const GivenColumns& given,
                  const route::Settings& settings, std::FILE* out, std::FILE* messages) {
    try {
        print(route::workOut(textsOf(element, given), settings), out);
        return written(out, messages, AllWorkedOut);
    } catch (const route::RowError& failure) {
        std::fprintf(messages, "velor-calc: %s\n", failure.what());
    } catch (const Failure& failure) {
        std::fprintf(messages, "velor-calc: %s\n", route::failureText(failure).c_str());
    }
    return written(out, messages, SomeRowsNotWorkedOut);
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
        return UsageError;
    DiagnosticPrinter printer("", "", messages);
    return statusOf(route::runRoute(in.get(), out, printer, settings));
}

} // namespace velor::cli
