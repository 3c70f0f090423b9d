/*
 * Runs a whole route file. A table::Reader feeds fields into RouteRun, which takes the first row
 * as the header, places its columns, then gathers later rows into batches. Full batches go to a
 * BatchWorker, and the worked rows come back to write() in file order. There the running total and
 * counts are kept, diagnostics reported and each row passed to the RouteOutput. runRoute settles
 * the encoding, feeds the file and turns read or write failures into an Unusable or WriteFailed
 * diagnostic with an unfinished summary.
 */
#include "route/route_run.h"

#include "duct/carry_down.h"
#include "duct/header_columns.h"
#include "duct/written_row.h"
#include "lookup/checked_arithmetic.h"
#include "lookup/failures.h"
#include "route/csv_route_output.h"
#include "route/row_batches.h"
#include "table/file_feed.h"
#include "table/output_failure.h"
#include "table/read_ahead.h"
#include "table/reader.h"
#include "text/text_encoding.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace velor::route {
namespace {

// Enough rows that handing a batch between threads costs little, few enough
// that a batch takes little memory.
constexpr std::size_t rowsPerBatch = 1024;

class RouteRun : public table::Reader::Rows {
public:
    RouteRun(RouteOutput& out, table::DiagnosticSink& sink, const duct::Settings& settings)
        : m_out(out), m_sink(sink), m_settings(settings) {}

    // Header fields go into strings grown only as needed. After the header, each field goes
    // straight into the batch being filled. Once the file is unusable, every field goes into one
    // discarded string.
    std::string& nextField() override {
        if (!m_header.read) {
            if (m_header.count == m_header.names.size())
                m_header.names.emplace_back();
            return m_header.names[m_header.count++];
        }
        if (m_unusable)
            return m_ignored;
        return m_worker->filling().nextField();
    }

    void endRow(long line, bool cut) override {
        if (m_unusable)
            return; // nothing more is read or written
        if (!m_header.read) {
            m_header.read = true;
            m_header.names.resize(m_header.count);
            readHeader(line);
            return;
        }
        RowBatch& batch = m_worker->filling();
        if (!batch.endRow(line, cut))
            return;
        // Carrying down happens as each row ends, in file order, since a row takes its element,
        // flow and sizes from the rows above.
        carryDown(batch);
        // Only full batches are handed on here; the last, partial one is worked in finish().
        if (batch.size() == rowsPerBatch)
            m_worker->handOn([this](RowBatch& worked) { write(worked); });
    }

    // A plain line's fields go into the batch in one go.
    void wholeRow(long line, std::span<const std::string_view> fields) override {
        // Before the header, or once unusable, the line falls back to the base handling.
        if (!m_header.read || m_unusable) {
            table::Reader::Rows::wholeRow(line, fields);
            return;
        }
        m_worker->filling().addFields(fields);
        endRow(line, false);
    }

    // The reader, asked for the delimiter once the header is read.
    void readBy(const table::Reader& reader) { m_reader = &reader; }

    RouteSummary finish() {
        // A file that ended without any header row is unusable too.
        if (!m_unusable && !m_context)
            unusable("в файле нет строки заголовка");
        if (m_unusable)
            return m_summary;
        m_worker->finish([this](RowBatch& worked) { write(worked); });
        m_out.finish(m_summary);
        // Set only after the output's finish returned; if that throws OutputFailure, runRoute
        // returns an empty summary instead.
        m_summary.finished = true;
        return m_summary;
    }

    void unusable(std::string message) {
        m_unusable = true;
        m_sink.report({0, table::Diagnostic::Kind::Unusable, std::move(message)});
    }

private:
    void readHeader(long line) {
        const std::optional<duct::ColumnPlaces> columns =
            duct::placeColumns(m_header.names, line, m_sink);
        if (!columns) {
            m_unusable = true;
            return;
        }
        // The delimiter is asked of the reader here, so readBy must come before the first row
        // ends.
        m_context.emplace(duct::RowContext{*columns, table::CsvFormat(m_reader->delimiter()),
                                           m_settings, m_out.keepsFigures()});
        m_worker.emplace(*m_context);
        m_out.start(
            {m_header.names, *m_context, m_reader->hasByteOrderMark(), m_reader->lineEnd()});
    }

    // What the row just read takes from the rows above it.
    void carryDown(RowBatch& batch) {
        const RowBatch::Row& row = batch.row(batch.size() - 1);
        const std::span<const std::string> fields = batch.fieldsOf(row);
        const duct::ColumnPlaces& columns = m_context->columns;
        m_carry.next(columns.of(fields, duct::inputColumnAt("element")),
                     columns.of(fields, duct::inputColumnAt("flow")),
                     columns.of(fields, duct::inputColumnAt("size")),
                     columns.of(fields, duct::inputColumnAt("size2")), batch.carriedFlow(row),
                     batch.carriedSize(row));
    }

    void write(RowBatch& batch) {
        for (std::size_t index = 0; index < batch.size(); ++index) {
            const RowBatch::Row& row = batch.row(index);
            duct::RowOutcome& outcome = batch.outcome(index);
            std::optional<double> total;
            std::string shown;
            // Only rows that were worked out add to the running total; any other row is written
            // without one.
            if (outcome.workedOut)
                total = runningTotal(batch, row, outcome, shown);
            tell(row.line, outcome);
            m_out.row(batch.fieldsOf(row), outcome, {total, shown});
        }
    }

    // The running total joins the rows, so it is worked out here, in order.
    std::optional<double> runningTotal(const RowBatch& batch, const RowBatch::Row& row,
                                       duct::RowOutcome& outcome, std::string& shown) {
        try {
            // A row without a loss adds 0. E.g. a total of 120.5 and a loss of 3.25 give 123.75,
            // shown to pressurePlaces decimals.
            const double sum = storedAsDouble(static_cast<long double>(m_summary.total) +
                                              outcome.loss.value_or(0));
            shown = duct::figureText(sum, duct::pressurePlaces);
            m_summary.total = sum;
            return sum;
        } catch (const Failure& failure) {
            outcome.workedOut = false;
            outcome.error = duct::failureText(failure);
            outcome.warnings.clear();
            outcome.figures.reset();
            outcome.written.clear();
            duct::appendWritten(outcome.written, batch.fieldsOf(row), m_context->columns.width,
                                nullptr, m_context->format);
            return {};
        }
    }

    void tell(long line, const duct::RowOutcome& outcome) {
        // A row with several warnings counts once in warned. A row worked out without a loss
        // counts in notCounted, which is how totalLeavesOut knows the total is partial.
        ++m_summary.rows;
        for (const std::string& warning : outcome.warnings)
            m_sink.report({line, table::Diagnostic::Kind::Warning, warning});
        if (!outcome.warnings.empty())
            ++m_summary.warned;
        if (!outcome.workedOut) {
            ++m_summary.failed;
            m_sink.report({line, table::Diagnostic::Kind::RowFailed, outcome.error});
        } else if (!outcome.loss) {
            ++m_summary.notCounted;
        }
    }

    struct Header {
        std::vector<std::string> names;
        std::size_t count = 0;
        bool read = false;
    };

    RouteOutput& m_out;
    table::DiagnosticSink& m_sink;
    duct::Settings m_settings;
    const table::Reader* m_reader = nullptr;
    Header m_header;
    std::string m_ignored; // the fields of a file that cannot be worked out
    duct::CarryDown m_carry;
    RouteSummary m_summary;
    bool m_unusable = false;
    std::optional<duct::RowContext> m_context; // known from the header on
    std::optional<BatchWorker> m_worker;       // works on m_context: goes first
};

} // namespace

RouteSummary runRoute(std::FILE* in, std::FILE* out, table::DiagnosticSink& sink,
                      const duct::Settings& settings, text::TextEncoding encoding) {
    // Writes the rows as CSV to out through CsvRouteOutput.
    CsvRouteOutput csv(out);
    return runRoute(in, csv, sink, settings, encoding);
}

RouteSummary runRoute(std::FILE* in, RouteOutput& out, table::DiagnosticSink& sink,
                      const duct::Settings& settings, text::TextEncoding encoding) {
    RouteRun run(out, sink, settings);
    try {
        table::Reader reader(run);
        run.readBy(reader);
        table::ReadAhead ahead(in);
        // Only an Unknown encoding is detected by ReadAhead; a given one is used as is.
        if (encoding == text::TextEncoding::Unknown) {
            if (!ahead.tellEncoding()) {
                run.unusable(ahead.failure());
                return {};
            }
            encoding = ahead.encoding();
        }
        // Told before feeding, since start() is called from within feedFile once the header ends.
        out.encodeAs(encoding);
        table::FileDecoding decoding(encoding);
        if (!table::feedFile(ahead, decoding, reader)) {
            run.unusable("не удалось прочитать файл");
            return {};
        }
        return run.finish();
    } catch (const table::OutputFailure& failure) {
        sink.report({0, table::Diagnostic::Kind::WriteFailed, failure.what()});
        return {};
    }
}

} // namespace velor::route
