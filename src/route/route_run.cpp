#include "route/route_run.h"

#include "lookup/checked_arithmetic.h"
#include "route/route_reader.h"
#include "route/route_writer.h"
#include "route/row_batches.h"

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
    RouteRun(std::string_view name, std::FILE* out, std::FILE* messages, const Settings& settings)
        : m_name(name), m_out(out), m_messages(messages), m_settings(settings) {}

    std::string& nextField() override {
        if (!m_header.read) {
            if (m_header.count == m_header.names.size())
                m_header.names.emplace_back();
            return m_header.names[m_header.count++];
        }
        return m_filling->nextField();
    }

    void endRow(long line, bool cut) override {
        if (m_usageError) {
            m_filling->clear(); // nothing more is written
            return;
        }
        if (!m_header.read) {
            m_header.read = true;
            m_header.names.resize(m_header.count);
            readHeader(m_header.names, *m_reader);
            return;
        }
        m_filling->endRow(line, cut);
        if (m_filling->size() == rowsPerBatch)
            handOn();
    }

    // The reader, asked for the delimiter once the header is read.
    void readBy(const RouteReader& reader) { m_reader = &reader; }

    RouteStatus finish() {
        if (!m_usageError && !m_writer)
            usageError("в файле нет строки заголовка");
        if (m_usageError)
            return UsageError;
        if (m_computing) {
            handOn();
            m_worker->finish();
            write(*m_computing);
        } else {
            // A route of one batch is worked out without a second thread.
            m_worker->workOut(*m_filling);
            write(*m_filling);
        }
        if (!m_writer->flush()) {
            std::fprintf(m_messages, "velor-calc: не удалось записать результат\n");
            return UsageError;
        }
        return m_failedRows > 0 ? SomeRowsFailed : AllRowsWorkedOut;
    }

private:
    void usageError(const std::string& message) {
        m_usageError = true;
        std::fprintf(m_messages, "velor-calc: %.*s: %s\n", static_cast<int>(m_name.size()),
                     m_name.data(), message.c_str());
    }

    void readHeader(std::span<const std::string> names, const RouteReader& reader) {
        m_columns.place.fill(names.size());
        m_columns.width = names.size();
        for (std::size_t index = names.size(); index-- > 0;) {
            if (std::find(std::begin(computedColumns), std::end(computedColumns), names[index]) !=
                std::end(computedColumns)) {
                usageError("столбец «" + names[index] +
                           "» есть среди вычисляемых: переименуйте его");
                return;
            }
            if (const std::optional<std::size_t> input = inputColumnNamed(names[index]))
                m_columns.place[*input] = index;
        }
        if (m_columns.place[0] == names.size()) {
            usageError("в заголовке нет столбца element");
            return;
        }
        m_format.emplace(reader.delimiter());
        m_lineEnd = reader.lineEnd();
        m_worker.emplace(m_columns, *m_format, m_settings);
        m_writer.emplace(m_out);
        std::string& header = m_writer->buffer();
        if (reader.hasByteOrderMark())
            header += "\xEF\xBB\xBF";
        for (const std::string& name : names) {
            m_format->appendField(header, name);
            header += m_format->delimiter();
        }
        for (const std::string_view name : computedColumns) {
            header += name;
            header += m_format->delimiter();
        }
        header.pop_back(); // the delimiter after the last name
        header += m_lineEnd;
        m_writer->rowDone();
    }

    // The batch just filled goes to the helper; the one before it, once worked
    // out, is written while the helper works, and is filled again.
    void handOn() {
        RowBatch* previous = m_computing;
        if (previous)
            m_worker->finish();
        m_computing = m_filling;
        m_worker->start(*m_computing);
        if (previous) {
            write(*previous);
            m_filling = previous;
        } else {
            m_filling = &m_spare;
        }
        m_filling->clear();
    }

    void tell(long line, std::string_view what, const std::string& text) {
        std::fprintf(m_messages, "%.*s:%ld: %.*s%s\n", static_cast<int>(m_name.size()),
                     m_name.data(), line, static_cast<int>(what.size()), what.data(), text.c_str());
    }

    void write(RowBatch& batch) {
        for (std::size_t index = 0; index < batch.size(); ++index) {
            const RowBatch::Row& row = batch.row(index);
            RowOutcome& outcome = batch.outcome(index);
            std::string total;
            if (outcome.workedOut) {
                // The running total joins the rows, so it is worked out here, in order.
                try {
                    const double sum = storedAsDouble(static_cast<long double>(m_total) +
                                                      outcome.loss.value_or(0));
                    total = figureText(sum, pressurePlaces);
                    m_total = sum;
                } catch (const std::exception& failure) {
                    outcome.workedOut = false;
                    outcome.error = failureText(failure);
                    outcome.written.clear();
                    appendWritten(outcome.written, batch.fieldsOf(row), m_columns.width, nullptr,
                                  *m_format);
                }
            }
            for (const std::string& warning : outcome.warnings)
                tell(row.line, "предупреждение: ", warning);
            if (!outcome.workedOut) {
                ++m_failedRows;
                tell(row.line, "", outcome.error);
            }
            writeRow(batch.fieldsOf(row), outcome, total);
        }
    }

    void writeRow(std::span<const std::string> fields, const RowOutcome& outcome,
                  const std::string& total) {
        std::string& out = m_writer->buffer();
        const char delimiter = m_format->delimiter();
        out += outcome.written;
        m_format->appendNumber(out, total);
        out += delimiter;
        m_format->appendField(out, outcome.error);
        // Fields beyond the header's follow the computed columns, so that those
        // stay under their names and nothing is dropped.
        for (std::size_t index = m_columns.width; index < fields.size(); ++index) {
            out += delimiter;
            m_format->appendField(out, fields[index]);
        }
        out += m_lineEnd;
        m_writer->rowDone();
    }

    struct Header {
        std::vector<std::string> names;
        std::size_t count = 0;
        bool read = false;
    };

    const RouteReader* m_reader = nullptr;
    Header m_header;
    std::string_view m_name;
    std::FILE* m_out;
    std::FILE* m_messages;
    Settings m_settings;
    ColumnPlaces m_columns;
    std::optional<CsvFormat> m_format; // known from the header on
    std::string m_lineEnd;
    std::optional<BatchWorker> m_worker;
    std::optional<RouteWriter> m_writer;
    RowBatch m_first;
    RowBatch m_spare;
    RowBatch* m_filling = &m_first;
    RowBatch* m_computing = nullptr;
    double m_total = 0;
    long m_failedRows = 0;
    bool m_usageError = false;
};

} // namespace

RouteStatus runRoute(std::FILE* in, std::string_view name, std::FILE* out, std::FILE* messages,
                     const Settings& settings) {
    RouteRun run(name, out, messages, settings);
    RouteReader reader(run);
    run.readBy(reader);
    std::vector<char> chunk(1 << 16);
    while (const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), in))
        reader.feed({chunk.data(), read});
    if (std::ferror(in)) {
        std::fprintf(messages, "velor-calc: %.*s: не удалось прочитать\n",
                     static_cast<int>(name.size()), name.data());
        return UsageError;
    }
    reader.finish();
    return run.finish();
}

} // namespace velor::route
