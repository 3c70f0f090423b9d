/*
 * Works out one fitting from the element and the columns given on the command line. reportFitting
 * fills row texts, runs duct::workOut and prints each figure on its own line. A RowError or lookup
 * Failure prints one line on messages and gives status 1, and a failed write to out overrides
 * either status with a usage error. reportFittingAsCsv builds a two-line CSV route in memory
 * instead. It runs that route through route::runRoute with a sourceless DiagnosticPrinter, so its
 * output and status are exactly a route's.
 */
#include "cli/fitting_report.h"

#include "cli/diagnostic_printer.h"
#include "cli/exit_status.h"
#include "duct/columns.h"
#include "duct/row_error.h"
#include "duct/row_figures_text.h"
#include "lookup/failures.h"
#include "route/route_run.h"
#include "table/csv_format.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace velor::cli {
namespace {

duct::RowTexts textsOf(const std::string& element, const GivenColumns& given) {
    duct::RowTexts texts;
    texts.element = element;
    for (const auto& [name, text] : given)
        duct::columnText(texts, *duct::inputColumnNamed(name)) = text;
    return texts;
}

void printLine(std::FILE* out, const char* caption, const std::string& text) {
    // A figure whose text is empty is left out, not printed as a blank value.
    if (!text.empty())
        std::fprintf(out, "%s: %s\n", caption, text.c_str());
}

void print(const duct::RowFigures& figures, std::FILE* out) {
    const duct::FigureTexts texts = duct::figureTextsOf(figures);
    for (const duct::Derived& derived : figures.fitting.derived)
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
    // errno is cleared first so a stale value is not reported. A write that failed without setting
    // errno gets a generic reason instead.
    errno = 0;
    // ferror also catches an earlier failed write that a successful final flush would not reveal.
    if (std::fflush(out) == 0 && !std::ferror(out))
        return status;
    std::fprintf(messages, "velor-calc: не удалось записать %s: %s\n", standardOutput,
                 errno != 0 ? std::strerror(errno) : "ошибка записи");
    return UsageError;
}

} // namespace

int reportFitting(const std::string& element, const GivenColumns& given,
                  const duct::Settings& settings, std::FILE* out, std::FILE* messages) {
    try {
        print(duct::workOut(textsOf(element, given), settings), out);
        return written(out, messages, AllWorkedOut);
    } catch (const duct::RowError& failure) {
        std::fprintf(messages, "velor-calc: %s\n", failure.what());
    } catch (const Failure& failure) {
        std::fprintf(messages, "velor-calc: %s\n", duct::failureText(failure).c_str());
    }
    // Reached only after a failure was reported; the output is still checked, and a failed write
    // turns status 1 into a usage error.
    return written(out, messages, SomeRowsNotWorkedOut);
}

int reportFittingAsCsv(const std::string& element, const GivenColumns& given,
                       const duct::Settings& settings, std::FILE* out, std::FILE* messages) {
    // The row goes through the route's own reading and writing, so the two
    // cannot differ.
    const table::CsvFormat format(';');
    // Header and row are built column by column in inputColumns order, taking only the columns
    // given. Given two of them, X and Y, the header reads "element;X;Y" and the row holds the
    // element, then X's text, then Y's.
    std::string route = "element";
    std::string row;
    format.appendField(row, element);
    for (const std::string_view column : duct::inputColumns) {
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
    // An empty source makes messages name no line, and an empty output is named as standard output
    // in a write failure.
    DiagnosticPrinter printer("", "", messages);
    return statusOf(route::runRoute(in.get(), out, printer, settings));
}

} // namespace velor::cli
