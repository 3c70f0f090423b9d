#include "cli/network_files.h"

#include "cli/buffered_messages.h"
#include "cli/diagnostic_printer.h"
#include "cli/exit_status.h"
#include "cli/file_access.h"
#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "network/network_output.h"
#include "network/network_run.h"
#include "route/output_failure.h"
#include "route/with_comma.h"

#include <cerrno>
#include <cstring>
#include <vector>

namespace velor::cli {
namespace {

// A usage error: said, and nothing done.
class Refused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

double numberOption(const std::string& text, const char* option, double low, double high,
                    const char* expected) {
    double value = 0;
    try {
        value = parseNumber(route::WithComma(text));
    } catch (const Failure&) {
        value = low - 1;
    }
    if (!(value >= low && value <= high))
        throw Refused(std::string(option) + ": ожидается " + expected + ", а не «" + text + "»");
    return value;
}

std::string wholeFile(const std::string& name) {
    std::optional<Stream> file = openInput(name);
    if (!file)
        throw Refused("--sizes: файл размеров не прочитан");
    std::string text;
    std::vector<char> chunk(1 << 16);
    while (const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), file->stream))
        text.append(chunk.data(), read);
    if (std::ferror(file->stream))
        throw Refused("--sizes: не удалось прочитать " + name);
    return text;
}

network::NetworkSettings settingsOf(const NetworkRequest& request,
                                    const route::Settings& settings) {
    network::NetworkSettings network;
    network.route = settings;
    if (request.system == "supply" || request.system == "нагнетание")
        network.system = network::System::Supply;
    else if (request.system == "exhaust" || request.system == "всасывание")
        network.system = network::System::Exhaust;
    else
        throw Refused("--system: ожидается supply или exhaust, а не «" + request.system + "»");
    network.tolerance =
        numberOption(request.tolerance, "--tolerance", 0, 100, "невязка от 0 до 100 %");
    network.maxVelocity =
        numberOption(request.maxVelocity, "--vmax", 0.1, 40, "скорость от 0,1 до 40 м/с");
    if (!request.sizes.empty()) {
        try {
            network.sizes = network::SizeSeries::read(wholeFile(request.sizes));
        } catch (const network::SizeListError& error) {
            throw Refused("--sizes " + request.sizes + ": " + error.what());
        }
    }
    return network;
}

// Writes one of the results; false, said, when the output fails.
template <typename Write>
bool written(const std::string& name, Stream& output, const Write& write) {
    try {
        write(output.stream);
    } catch (const route::OutputFailure& failure) {
        DiagnosticPrinter(name, name, stderr)
            .report({0, route::Diagnostic::Kind::WriteFailed, failure.what()});
        return false;
    }
    if (!closeOutput(output)) {
        DiagnosticPrinter(name, name, stderr)
            .report({0, route::Diagnostic::Kind::WriteFailed, std::strerror(errno)});
        return false;
    }
    return true;
}

} // namespace

int runNetworkFiles(const NetworkRequest& request, const route::Settings& settings) {
    network::NetworkSettings network;
    try {
        network = settingsOf(request, settings);
    } catch (const Refused& refused) {
        std::fprintf(stderr, "velor-calc: %s\nСправка: velor-calc --help\n", refused.what());
        return UsageError;
    }
    const bool rowsToStdout = request.rows == "-";
    const bool tableToStdout = request.output.empty() || request.output == "-";
    if (!request.rows.empty() && (rowsToStdout ? tableToStdout : request.rows == request.output)) {
        std::fprintf(stderr, "velor-calc: --rows и -o называют один выход: таблица участков и "
                             "строки его перепишут\nСправка: velor-calc --help\n");
        return UsageError;
    }
    std::optional<Stream> in = openInput(request.file);
    if (!in)
        return UsageError;
    std::optional<Stream> out = openOutput(request.output, in->stream, "сам файл сети");
    if (!out)
        return UsageError;
    std::optional<Stream> rows;
    if (!request.rows.empty() && !(rows = openOutput(request.rows, in->stream, "сам файл сети")))
        return UsageError;

    BufferedMessages messages;
    DiagnosticPrinter printer(request.file, request.output, messages.stream());
    network::WrittenRows writtenRows(network::WrittenRows::Telling::TwoThreads);
    const std::optional<network::WorkedNetwork> worked = network::workOutNetwork(
        in->stream, printer, network, request.encoding, rows ? &writtenRows : nullptr);
    messages.close();
    if (!worked)
        return UsageError;
    if (rows && !written(request.rows, *rows, [&](std::FILE* stream) {
            writtenRows.write(worked->input, stream);
        }))
        return UsageError;
    if (!written(request.output, *out, [&worked](std::FILE* stream) {
            network::writeSections(worked->sections, worked->input, stream);
        }))
        return UsageError;
    const network::NetworkSummary& summary = worked->summary;
    DiagnosticPrinter(request.file, request.output, stderr).summarize(summary);
    return summary.failedSections > 0 || summary.failedRows > 0 || summary.rowsNotCounted > 0
               ? SomeRowsNotWorkedOut
               : AllWorkedOut;
}

} // namespace velor::cli
