#include "route/route_run.h"

#include "lookup/checked_arithmetic.h"
#include "lookup/failures.h"
#include "route/carry_down.h"
#include "route/csv_route_output.h"
#include "route/file_feed.h"
#include "route/header_columns.h"
#include "route/output_failure.h"
#include "route/read_ahead.h"
#include "route/route_reader.h"
#include "route/row_batches.h"
#include "route/text_encoding.h"
#include "route/written_row.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace velor::route {
namespace {

// Enough rows that handing a batch between threads costs little, few enough
// that a batch takes little memory.
constexpr std::size_t rowsPerBatch = 1024;

class RouteRun : public RouteReader::Rows {
public:
    RouteRun(RouteOutput& out, DiagnosticSink& sink, const Settings& settings)
        : m_out(out), m_sink(sink), m_settings(settings) {}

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
        carryDown(batch);
        if (batch.size() == rowsPerBatch)
            m_worker->handOn([this](RowBatch& worked) { write(worked); });
    }

    // A plain line's fields go into the batch in one go.
    void wholeRow(long line, std::span<const std::string_view> fields) override {
        if (!m_header.read || m_unusable) {
            RouteReader::Rows::wholeRow(line, fields);
            return;
        }
        m_worker->filling().addFields(fields);
        endRow(line, false);
    }

    // The reader, asked for the delimiter once the header is read.
    void readBy(const RouteReader& reader) { m_reader = &reader; }

    RouteSummary finish() {
        if (!m_unusable && !m_context)
            unusable("в файле нет строки заголовка");
        if (m_unusable)
            return m_summary;
        m_worker->finish([this](RowBatch& worked) { write(worked); });
        m_out.finish(m_summary);
        m_summary.finished = true;
        return m_summary;
    }

    void unusable(std::string message) {
        m_unusable = true;
        m_sink.report({0, Diagnostic::Kind::Unusable, std::move(message)});
    }

private:
    void readHeader(long line) {
        const std::optional<ColumnPlaces> columns = placeColumns(m_header.names, line, m_sink);
        if (!columns) {
            m_unusable = true;
            return;
        }
        m_context.emplace(RowContext{*columns, CsvFormat(m_reader->delimiter()), m_settings,
                                     m_out.keepsFigures()});
        m_worker.emplace(*m_context);
        m_out.start(
            {m_header.names, *m_context, m_reader->hasByteOrderMark(), m_reader->lineEnd()});
    }

    // What the row just read takes from the rows above it.
    void carryDown(RowBatch& batch) {
        const RowBatch::Row& row = batch.row(batch.size() - 1);
        const std::span<const std::string> fields = batch.fieldsOf(row);
        const ColumnPlaces& columns = m_context->columns;
        m_carry.next(
            columns.of(fields, inputColumnAt("element")), columns.of(fields, inputColumnAt("flow")),
            columns.of(fields, inputColumnAt("size")), columns.of(fields, inputColumnAt("size2")),
            batch.carriedFlow(row), batch.carriedSize(row));
    }

    void write(RowBatch& batch) {
        for (std::size_t index = 0; index < batch.size(); ++index) {
            const RowBatch::Row& row = batch.row(index);
            RowOutcome& outcome = batch.outcome(index);
            std::optional<double> total;
            std::string shown;
            if (outcome.workedOut)
                total = runningTotal(batch, row, outcome, shown);
            tell(row.line, outcome);
            m_out.row(batch.fieldsOf(row), outcome, {total, shown});
        }
    }

    // The running total joins the rows, so it is worked out here, in order.
    std::optional<double> runningTotal(const RowBatch& batch, const RowBatch::Row& row,
                                       RowOutcome& outcome, std::string& shown) {
        try {
            const double sum = storedAsDouble(static_cast<long double>(m_summary.total) +
                                              outcome.loss.value_or(0));
            shown = figureText(sum, pressurePlaces);
            m_summary.total = sum;
            return sum;
        } catch (const Failure& failure) {
            outcome.workedOut = false;
            outcome.error = failureText(failure);
            outcome.warnings.clear();
            outcome.figures.reset();
            outcome.written.clear();
            appendWritten(outcome.written, batch.fieldsOf(row), m_context->columns.width, nullptr,
                          m_context->format);
            return {};
        }
    }

    void tell(long line, const RowOutcome& outcome) {
        ++m_summary.rows;
        for (const std::string& warning : outcome.warnings)
            m_sink.report({line, Diagnostic::Kind::Warning, warning});
        if (!outcome.warnings.empty())
            ++m_summary.warned;
        if (!outcome.workedOut) {
            ++m_summary.failed;
            m_sink.report({line, Diagnostic::Kind::RowFailed, outcome.error});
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
    DiagnosticSink& m_sink;
    Settings m_settings;
    const RouteReader* m_reader = nullptr;
    Header m_header;
    std::string m_ignored; // the fields of a file that cannot be worked out
    CarryDown m_carry;
    RouteSummary m_summary;
    bool m_unusable = false;
    std::optional<RowContext> m_context; // known from the header on
    std::optional<BatchWorker> m_worker; // works on m_context: goes first
};

} // namespace

RouteSummary runRoute(std::FILE* in, std::FILE* out, DiagnosticSink& sink, const Settings& settings,
                      TextEncoding encoding) {
    CsvRouteOutput csv(out);
    return runRoute(in, csv, sink, settings, encoding);
}

RouteSummary runRoute(std::FILE* in, RouteOutput& out, DiagnosticSink& sink,
                      const Settings& settings, TextEncoding encoding) {
    RouteRun run(out, sink, settings);
    try {
        RouteReader reader(run);
        run.readBy(reader);
        ReadAhead ahead(in);
        if (encoding == TextEncoding::Unknown) {
            if (!ahead.tellEncoding()) {
                run.unusable(ahead.failure());
                return {};
            }
            encoding = ahead.encoding();
        }
        out.encodeAs(encoding);
        FileDecoding decoding(encoding);
        if (!feedFile(ahead, decoding, reader)) {
            run.unusable("не удалось прочитать файл");
            return {};
        }
        return run.finish();
    } catch (const OutputFailure& failure) {
        sink.report({0, Diagnostic::Kind::WriteFailed, failure.what()});
        return {};
    }
}

} // namespace velor::route
