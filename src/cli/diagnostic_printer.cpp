/*
 * Writes velor-calc's diagnostics and closing summaries to one message stream, laid out the way a
 * compiler lays out its own. The constructor settles how the input and the output are named: "-"
 * becomes the name of standard input, and "" or "-" as output becomes the name of standard output.
 * report then picks a prefix for each diagnostic by its kind. The prefix is either the source and
 * line, or the program name with or without the source. The two summarize overloads each print one
 * final line after a route or a network, under the same source name.
 */
#include "cli/diagnostic_printer.h"

#include "duct/row_figures_text.h"
#include "network/system_name.h"

namespace velor::cli {

using table::Diagnostic;

// An empty source stays empty, and report reads that as a row given on the command line, so its
// messages name neither a file nor a line.
DiagnosticPrinter::DiagnosticPrinter(std::string source, std::string output, std::FILE* messages)
    : m_source(source == "-" ? standardInput : std::move(source)),
      m_output(output.empty() || output == "-" ? standardOutput : std::move(output)),
      m_messages(messages) {}

void DiagnosticPrinter::report(const Diagnostic& diagnostic) {
    const char* text = diagnostic.text.c_str();
    switch (diagnostic.kind) {
    case Diagnostic::Kind::Warning:
    case Diagnostic::Kind::RowFailed: {
        const char* warning =
            diagnostic.kind == Diagnostic::Kind::Warning ? "предупреждение: " : "";
        if (m_source.empty() || diagnostic.line == 0)
            std::fprintf(m_messages, "velor-calc: %s%s\n", warning, text);
        else
            std::fprintf(m_messages, "%s:%ld: %s%s\n", m_source.c_str(), diagnostic.line, warning,
                         text);
        break;
    }
    // A diagnostic about the whole file names the source when there is one, but never a line.
    case Diagnostic::Kind::Unusable:
        if (m_source.empty())
            std::fprintf(m_messages, "velor-calc: %s\n", text);
        else
            std::fprintf(m_messages, "velor-calc: %s: %s\n", m_source.c_str(), text);
        break;
    // Names the output, which is already the name of standard output when "" or "-" was given.
    case Diagnostic::Kind::WriteFailed:
        std::fprintf(m_messages, "velor-calc: не удалось записать %s: %s\n", m_output.c_str(),
                     text);
        break;
    }
}

// The space and totalWithout are added only when totalLeavesOut holds. The worked-out count is
// rows minus failed: 10 rows with 2 failed prints "рассчитано 8, с ошибками 2".
void DiagnosticPrinter::summarize(const route::RouteSummary& summary) {
    std::fprintf(m_messages,
                 "velor-calc: %s: итого %s Па%s%s; строк %ld: рассчитано %ld, с ошибками %ld, без "
                 "потерь %ld, с предупреждениями %ld\n",
                 m_source.c_str(), duct::figureText(summary.total, duct::pressurePlaces).c_str(),
                 route::totalLeavesOut(summary) ? " " : "",
                 route::totalLeavesOut(summary) ? route::totalWithout.data() : "", summary.rows,
                 summary.rows - summary.failed, summary.failed, summary.notCounted, summary.warned);
}

void DiagnosticPrinter::summarize(const network::NetworkSummary& summary) {
    std::string main(network::noMainDirection);
    // Without a main direction the text from noMainDirection stands. Otherwise the sections are
    // joined into a path, and when lossesWhole is false the loss is given as a lower bound.
    if (!summary.mainDirection.empty()) {
        std::string path;
        for (const std::string& section : summary.mainDirection)
            (path += path.empty() ? "" : " → ") += section;
        main = "магистраль " + path +
               (network::lossesWhole(summary) ? ", потери " : ", потери не менее ") +
               duct::figureInMessage(summary.mainLoss, duct::pressurePlaces) +
               " Па — давление, которое должен развить вентилятор";
    }
    // Warned rows are told of last, as what to see to before the fan is chosen.
    const std::string warned = summary.warnedRows > 0
                                   ? "; с предупреждениями " + std::to_string(summary.warnedRows) +
                                         " — проверьте их до подбора вентилятора"
                                   : "";
    std::fprintf(m_messages,
                 "velor-calc: %s: %s система: %s; ветвей с невязкой выше допустимой: %d; "
                 "участков %ld, с ошибками %ld%s\n",
                 m_source.c_str(), std::string(network::systemName(summary.system)).c_str(),
                 main.c_str(), summary.overTolerance, summary.sections, summary.failedSections,
                 warned.c_str());
}

} // namespace velor::cli
