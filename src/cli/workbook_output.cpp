/*
 * Chooses CSV or a workbook for an output from --format and from the output's name. An unknown
 * format, or a workbook bound for standard output, is refused with a message on standard error.
 * The extension check ignores case.
 */
#include "cli/workbook_output.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace velor::cli {
namespace {

bool endsWithXlsx(const std::string& name) {
    constexpr std::string_view extension = ".xlsx";
    if (name.size() < extension.size())
        return false;
    // Only the given characters are lowered, because the wanted extension is already lower case.
    // So "Report.XLSX" counts as a workbook.
    return std::equal(extension.begin(), extension.end(), name.end() - extension.size(),
                      [](char wanted, char given) {
                          return wanted == std::tolower(static_cast<unsigned char>(given));
                      });
}

} // namespace

std::optional<OutputFormat> outputFormatOf(const std::string& format, const std::string& output) {
    OutputFormat chosen = OutputFormat::Csv;
    // An explicit "xlsx" wins whatever the name. An explicit "csv" keeps CSV even for "out.xlsx".
    if (format == "xlsx" || (format.empty() && endsWithXlsx(output)))
        chosen = OutputFormat::Xlsx;
    else if (!format.empty() && format != "csv") {
        std::fprintf(stderr,
                     "velor-calc: --format: ожидается csv или xlsx, а не «%s»\nСправка: "
                     "velor-calc --help\n",
                     format.c_str());
        return std::nullopt;
    }
    // Neither an empty name nor "-" ends in .xlsx, so only an explicit --format xlsx reaches this
    // refusal.
    if (chosen == OutputFormat::Xlsx && (output.empty() || output == "-")) {
        std::fprintf(stderr, "velor-calc: книга .xlsx пишется только в файл: укажите -o "
                             "ФАЙЛ.xlsx\nСправка: velor-calc --help\n");
        return std::nullopt;
    }
    return chosen;
}

} // namespace velor::cli
