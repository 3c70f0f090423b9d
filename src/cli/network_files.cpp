/*
 * Runs a network file from start to finish. The options are checked into NetworkSettings, and any
 * usage problem is thrown as Refused and turned into status 2 with a help hint. Next the input
 * opens, then the sections output and an optional rows output, each checked against the input. The
 * model is read and computed while diagnostics go to a buffered stream, which is closed before any
 * result is written. For a workbook, those diagnostics are also kept for its remarks sheet. The
 * rows CSV is written, then the table as CSV or workbook, and only then are staged files put in
 * place. The summary is printed last, and the model is handed to leftAtExit, not destroyed.
 */
#include "cli/network_files.h"

#include "cli/buffered_messages.h"
#include "cli/diagnostic_printer.h"
#include "cli/exit_status.h"
#include "cli/file_access.h"
#include "cli/system_option.h"
#include "cli/workbook_output.h"
#include "cli/workbook_writers.h"
#include "duct/setting_ranges.h"
#include "files/network_workbook_export.h"
#include "files/workbook_parameters.h"
#include "network/model.h"
#include "network/network_output.h"
#include "report/kept_row_numbers.h"
#include "table/output_failure.h"
#include "text/with_comma.h"

#include <cerrno>
#include <cstring>
#include <vector>

namespace velor::cli {
namespace {

// What velor-calc worked out, left to the system when it exits, which takes
// the memory back at once: freeing a million sections one by one takes a
// tenth of a second. Reachable from here, it is no leak to a leak checker.
network::Model* leftAtExit = nullptr;

// A usage error: said, and nothing done.
class Refused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

double numberOption(const std::string& text, const char* option, const duct::SettingRange& range) {
    // Text that is not a number becomes a value below range.low, so it is refused with the same
    // message as a number out of range.
    const double value = text::numberOf(text).value_or(range.low - 1);
    if (!range.within(value))
        throw Refused(std::string(option) + ": ожидается " + std::string(range.expected) +
                      ", а не «" + text + "»");
    return value;
}

std::string wholeFile(const std::string& name) {
    std::optional<Stream> file = openInput(name);
    if (!file)
        throw Refused("--sizes: файл размеров не прочитан");
    std::string text;
    // Reads in 64 KiB chunks until fread returns 0, then uses ferror to tell a read error from the
    // end of the file.
    std::vector<char> chunk(1 << 16);
    while (const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), file->stream))
        text.append(chunk.data(), read);
    if (std::ferror(file->stream))
        throw Refused("--sizes: не удалось прочитать " + name);
    return text;
}

network::NetworkSettings settingsOf(const NetworkRequest& request, const duct::Settings& settings) {
    network::NetworkSettings network;
    network.duct = settings;
    // The system name is checked first, so a bad --system is refused before the tolerance or
    // --vmax is looked at.
    const std::optional<network::System> system = systemNamed(request.system);
    if (!system)
        throw Refused("--system: ожидается " + systemNamesText() + ", а не «" + request.system +
                      "»");
    network.system = *system;
    network.tolerance = numberOption(request.tolerance, "--tolerance", duct::toleranceRange);
    network.maxVelocity = numberOption(request.maxVelocity, "--vmax", duct::maxVelocityRange);
    if (!request.sizes.empty()) {
        try {
            // A SizeListError from the sizes text becomes a Refused naming the --sizes file.
            network.sizes = network::SizeSeries::read(wholeFile(request.sizes));
        } catch (const network::SizeListError& error) {
            throw Refused("--sizes " + request.sizes + ": " + error.what());
        }
    }
    return network;
}

// Rows told to two listeners: the CSV's and the workbook's.
class BothListeners : public network::RowListener {
public:
    BothListeners(network::RowListener* first, network::RowListener* second)
        : m_first(first), m_second(second) {}
    void start(const network::NetworkInput& input) override {
        // Either listener may be null and is then skipped; the first is told before the second.
        for (network::RowListener* listener : {m_first, m_second})
            if (listener)
                listener->start(input);
    }
    void row(const network::WorkedRow& row) override {
        for (network::RowListener* listener : {m_first, m_second})
            if (listener)
                listener->row(row);
    }

private:
    network::RowListener* m_first;
    network::RowListener* m_second;
};

// A worked network as a workbook in out; false, said, when it does not fit a
// sheet or cannot be written.
bool writtenAsWorkbook(const NetworkRequest& request, Output& out,
                       const report::WorkbookWriters& writers,
                       const report::NetworkReport& report) {
    const network::WorkedNetwork& worked = report.network;
    // The size is checked before anything is written, so a network that does not fit a sheet
    // leaves the staged file empty and the target untouched.
    if (const std::string tooLarge = files::tooLargeForSheet(worked); !tooLarge.empty()) {
        std::fprintf(stderr, "velor-calc: %s: выведите её в CSV\nСправка: velor-calc --help\n",
                     tooLarge.c_str());
        return false;
    }
    // The workbook writer opens a file by name, so it gets the staged file's name; an empty string
    // means it succeeded.
    const std::string failure = writers.network(out.nameOfFile(), report);
    if (!failure.empty()) {
        DiagnosticPrinter(request.file, request.output, stderr)
            .report({0, table::Diagnostic::Kind::WriteFailed, failure});
        return false;
    }
    return true;
}

void reportWriteFailed(const std::string& name, const char* reason) {
    DiagnosticPrinter(name, name, stderr).report({0, table::Diagnostic::Kind::WriteFailed, reason});
}

// Writes one of the results; false, said, when the output fails.
template <typename Write> bool written(Output& output, const Write& write) {
    // A null stream means the staged file cannot be written, and errno says why.
    std::FILE* stream = output.stream();
    if (!stream) {
        reportWriteFailed(output.name(), std::strerror(errno));
        return false;
    }
    try {
        write(stream);
    } catch (const table::OutputFailure& failure) {
        reportWriteFailed(output.name(), failure.what());
        return false;
    }
    return true;
}

// The results put in their places, once all are written.
bool putInPlace(std::optional<Output>& rows, Output& table) {
    // Rows come first, then the table. The loop stops at the first failure, so a table not yet
    // finished is dropped and its old file stays as it was.
    for (Output* output : {rows ? &*rows : nullptr, &table}) {
        if (output && !output->finish()) {
            reportWriteFailed(output->name(), std::strerror(errno));
            return false;
        }
    }
    return true;
}

} // namespace

int runNetworkFiles(const NetworkRequest& request, const duct::Settings& settings,
                    const std::string& temperature) {
    const std::optional<OutputFormat> format = outputFormatOf(request.format, request.output);
    if (!format)
        return UsageError;
    const bool workbook = *format == OutputFormat::Xlsx;
    network::NetworkSettings network;
    try {
        network = settingsOf(request, settings);
    } catch (const Refused& refused) {
        std::fprintf(stderr, "velor-calc: %s\nСправка: velor-calc --help\n", refused.what());
        return UsageError;
    }
    // Checked before anything opens, so neither file is touched when the two names are one output.
    if (!request.rows.empty() && sameOutput(request.rows, request.output)) {
        std::fprintf(stderr, "velor-calc: --rows и -o называют один выход: таблица участков и "
                             "строки его перепишут\nСправка: velor-calc --help\n");
        return UsageError;
    }
    // Any .xlsx name for --rows is refused, because rows are always written as CSV.
    if (outputFormatOf("", request.rows) == OutputFormat::Xlsx) {
        std::fprintf(stderr, "velor-calc: --rows пишет CSV, а не книгу .xlsx: все строки есть на "
                             "листе «Элементы» книги -o ФАЙЛ.xlsx\nСправка: velor-calc --help\n");
        return UsageError;
    }
    std::optional<Stream> in = openInput(request.file);
    if (!in)
        return UsageError;
    std::optional<Output> out = openOutput(request.output, in->stream, "сам файл сети");
    if (!out)
        return UsageError;
    std::optional<Output> rows;
    // The rows output is opened only when asked for, and like -o it may not be the network file.
    if (!request.rows.empty() && !(rows = openOutput(request.rows, in->stream, "сам файл сети")))
        return UsageError;
    // Writers are looked up only for a workbook; null means none are available, which gives status
    // 2.
    const report::WorkbookWriters* writers = workbook ? workbookWriters() : nullptr;
    if (workbook && !writers)
        return UsageError;

    BufferedMessages messages;
    DiagnosticPrinter printer(request.file, request.output, messages.stream());
    network::WrittenRows writtenRows(network::WrittenRows::Telling::TwoThreads);
    report::KeptRowNumbers keptRows;
    // For CSV only the rows writer listens, if rows were asked for. A workbook also needs
    // keptRows, so both are told, with writtenRows present only when --rows was given.
    BothListeners both(rows ? &writtenRows : nullptr, &keptRows);
    network::RowListener* listener = rows ? &writtenRows : nullptr;
    if (workbook)
        listener = &both;
    // A workbook lists what is told on its sheet "Замечания".
    table::KeptDiagnostics told(printer);
    // For a workbook, diagnostics pass through KeptDiagnostics wrapping the printer, so they are
    // still printed and are also kept for the sheet.
    table::DiagnosticSink& sink = workbook ? static_cast<table::DiagnosticSink&>(told) : printer;
    std::optional<network::Model> model =
        network::Model::read(in->stream, sink, request.encoding, network);
    const network::WorkedNetwork* worked = model ? model->compute(sink, listener) : nullptr;
    // The buffered messages are closed once reading and computing are over, before any result is
    // written.
    messages.close();
    // A model that could not be read or computed gives status 2, after its diagnostics have gone
    // out.
    if (!worked)
        return UsageError;
    if (rows &&
        !written(*rows, [&](std::FILE* stream) { writtenRows.write(worked->input, stream); }))
        return UsageError;
    // "-" is named as standard input in the report's parameters.
    const std::vector<report::Parameter> parameters = files::reportParameters(
        settings, temperature, request.file == "-" ? standardInput : request.file,
        files::networkParameters(network, request.sizes));
    if (workbook
            ? !writtenAsWorkbook(request, *out, *writers,
                                 {*worked, keptRows, told.kept(), network.tolerance, parameters})
            : !written(*out,
                       [worked](std::FILE* stream) { network::writeSections(*worked, stream); }))
        return UsageError;
    // Only after every output is written whole are the staged files put in their places.
    if (!putInPlace(rows, *out))
        return UsageError;
    const network::NetworkSummary& summary = worked->summary;
    // The summary goes straight to stderr, after the buffered messages were closed.
    DiagnosticPrinter(request.file, request.output, stderr).summarize(summary);
    // The model is moved to the heap and reached through leftAtExit, so its destructor never runs.
    leftAtExit = new network::Model(std::move(*model));
    // With --strict, warned rows or a doubtful fan pressure also give status 1.
    return statusOf(summary, request.strict);
}

} // namespace velor::cli
