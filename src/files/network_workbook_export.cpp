/*
 * Writes a worked network to an .xlsx workbook through the loaded workbook writers.
 * writeNetworkWorkbook checks in order that the writers load, that the target is not the network's
 * own file, that the model computes, and that its sections and rows fit a sheet. Only after these
 * checks is a staged file opened, filled by the writer module and put in place. Diagnostics from
 * the computation are kept rather than shown and handed to the writer. When the computation fails,
 * the first Unusable diagnostic names the failure.
 */
#include "files/network_workbook_export.h"

#include "files/system_reason.h"
#include "files/workbook_parameters.h"
#include "files/workbook_writers.h"
#include "report/kept_row_numbers.h"
#include "report/sheet_limits.h"
#include "system/file_identity.h"
#include "system/staged_file.h"

#include <cerrno>

namespace velor::files {
namespace {

// What the calculation says is on the workbook's sheet "Замечания"; the
// window shows it itself.
class Unheard : public table::DiagnosticSink {
public:
    // Discards everything it is told; what the workbook needs is read back from told.kept().
    void report(const table::Diagnostic&) override {}
};

// Falls back to a general message when the computation fails without an Unusable diagnostic.
std::string firstUnusable(std::span<const table::Diagnostic> told) {
    for (const table::Diagnostic& diagnostic : told)
        if (diagnostic.kind == table::Diagnostic::Kind::Unusable)
            return diagnostic.text;
    return "сеть не рассчитана";
}

// Compares the results of identityOf rather than the path strings. An empty input (a network never
// saved), or one that is not a regular file, never matches.
bool isInputFile(const std::string& input, const std::string& path) {
    if (input.empty())
        return false;
    const system::FileIdentity read = system::identityOf(input);
    return read.kind == system::FileIdentity::Kind::Regular && read == system::identityOf(path);
}

} // namespace

std::string tooLargeForSheet(const network::WorkedNetwork& worked) {
    // Sections and input rows are each checked against the sheet. The message gives sheetRows - 1
    // because one row is left for the header.
    if (report::fitsSheet(worked.sections.size()) && report::fitsSheet(worked.input.rows.size()))
        return {};
    return "в сети " + std::to_string(worked.sections.size()) + " участков и " +
           std::to_string(worked.input.rows.size()) + " строк, а лист .xlsx вмещает " +
           std::to_string(report::sheetRows - 1) + " под заголовком";
}

std::string writeNetworkWorkbook(network::Model& model, const std::string& path,
                                 const WorkbookSource& source) {
    std::string failure;
    const report::WorkbookWriters* writers = workbookWriters(failure);
    if (!writers)
        return failure;
    if (isInputFile(source.inputFile, path))
        return path + " — это сам файл сети: выберите другой файл";
    Unheard unheard;
    table::KeptDiagnostics told(unheard);
    report::KeptRowNumbers rows;
    const network::WorkedNetwork* worked = model.compute(told, &rows);
    if (!worked)
        return firstUnusable(told.kept());
    if (std::string tooLarge = tooLargeForSheet(*worked); !tooLarge.empty())
        return tooLarge;
    const network::NetworkSettings& settings = model.settings();
    const std::vector<report::Parameter> parameters =
        reportParameters(settings.duct, source.temperature,
                         source.inputFile.empty() ? "не сохранён" : source.inputFile,
                         networkParameters(settings, source.sizesFile));
    // The staged file is opened only after every check, so a failure before this point leaves path
    // untouched.
    system::StagedFile file(path);
    if (!file.opened())
        return "не удалось открыть для записи " + path + ": " + systemReason(errno);
    // The writer gets the staged file's name, not path; its output reaches path only through
    // putInPlace.
    failure = writers->network(file.nameOfOpenFile(),
                               {*worked, rows, told.kept(), settings.tolerance, parameters});
    if (!failure.empty())
        return "не удалось записать " + path + ": " + failure;
    if (!file.putInPlace())
        return "не удалось записать " + path + ": " + systemReason(errno);
    return {};
}

} // namespace velor::files
