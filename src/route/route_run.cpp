#include "route/route_run.h"

#include "lookup/checked_arithmetic.h"
#include "route/route_reader.h"
#include "route/row_error.h"
#include "route/route_writer.h"
#include "route/row_figures_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velor::route {
namespace {

constexpr std::size_t inputCount = std::size(inputColumns);
constexpr std::size_t noColumn = static_cast<std::size_t>(-1);

class RouteRun {
public:
    RouteRun(std::string_view name, std::FILE* out, std::FILE* messages, const Settings& settings)
        : m_name(name), m_out(out), m_messages(messages), m_settings(settings) {}

    void take(const RouteReader::Row& row, const RouteReader& reader) {
        if (m_usageError)
            return;
        if (!m_writer) {
            readHeader(row.fields, reader);
            return;
        }
        workOutRow(row);
    }

    RouteStatus finish() {
        if (!m_usageError && !m_writer)
            usageError("в файле нет строки заголовка");
        if (m_usageError)
            return UsageError;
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
        m_columns.fill(noColumn);
        for (std::size_t index = names.size(); index-- > 0;) {
            const auto input =
                std::find(std::begin(inputColumns), std::end(inputColumns), names[index]);
            if (input != std::end(inputColumns))
                m_columns[static_cast<std::size_t>(input - std::begin(inputColumns))] = index;
            if (std::find(std::begin(computedColumns), std::end(computedColumns), names[index]) !=
                std::end(computedColumns)) {
                usageError("столбец «" + names[index] +
                           "» есть среди вычисляемых: переименуйте его");
                return;
            }
        }
        if (m_columns[0] == noColumn) {
            usageError("в заголовке нет столбца element");
            return;
        }
        m_width = names.size();
        m_writer.emplace(m_out, reader.delimiter(), reader.lineEnd());
        for (const std::string& name : names)
            m_writer->field(name);
        for (const std::string_view name : computedColumns)
            m_writer->field(name);
        m_writer->endRow();
    }

    std::string_view columnOf(std::span<const std::string> fields, std::size_t input) const {
        const std::size_t index = m_columns[input];
        return index < fields.size() ? std::string_view(fields[index]) : std::string_view{};
    }

    RowTexts textsOf(std::span<const std::string> fields) const {
        // In the order of inputColumns.
        RowTexts texts;
        std::string_view* slots[] = {
            &texts.element, &texts.flow, &texts.size,     &texts.size2,      &texts.length,
            &texts.angle,   &texts.n,    &texts.radius,   &texts.correction, &texts.mounting,
            &texts.shape,   &texts.zeta, &texts.roughness};
        for (std::size_t input = 0; input < inputCount; ++input)
            *slots[input] = columnOf(fields, input);
        return texts;
    }

    void tell(long line, std::string_view what, const std::string& text) {
        std::fprintf(m_messages, "%.*s:%ld: %.*s%s\n", static_cast<int>(m_name.size()),
                     m_name.data(), line, static_cast<int>(what.size()), what.data(), text.c_str());
    }

    void workOutRow(const RouteReader::Row& row) {
        std::optional<FigureTexts> texts;
        std::string totalText;
        std::string error;
        try {
            if (row.cut)
                throw RowError("поле длиннее 1 МБ обрезано");
            if (row.fields.size() > m_width)
                throw RowError("в строке " + std::to_string(row.fields.size()) +
                               " полей, а в заголовке " + std::to_string(m_width));
            const RowFigures figures = workOut(textsOf(row.fields), m_settings);
            texts = figureTextsOf(figures);
            const long double total = m_total + figures.loss.value_or(0);
            totalText = figureText(storedAsDouble(total), pressurePlaces);
            m_total = storedAsDouble(total);
            for (const std::string& warning : figures.fitting.warnings)
                tell(row.line, "предупреждение: ", warning);
        } catch (const std::exception& failure) {
            texts.reset();
            error = failureText(failure);
            ++m_failedRows;
            tell(row.line, "", error);
        }
        writeRow(row.fields, texts, totalText, error);
    }

    void writeRow(std::span<const std::string> fields, const std::optional<FigureTexts>& texts,
                  const std::string& total, const std::string& error) {
        RouteWriter& writer = *m_writer;
        for (std::size_t index = 0; index < m_width; ++index)
            writer.field(index < fields.size() ? std::string_view(fields[index]) : "");
        if (texts) {
            writer.number(texts->coefficient);
            writer.number(texts->velocity);
            writer.number(texts->dynamicPressure);
            writer.number(texts->frictionFactor);
            writer.number(texts->friction);
            writer.number(texts->loss);
            writer.number(total);
        } else {
            for (int column = 0; column < 7; ++column)
                writer.field({});
        }
        writer.field(error);
        // Fields beyond the header's follow the computed columns, so that those
        // stay under their names and nothing is dropped.
        for (std::size_t index = m_width; index < fields.size(); ++index)
            writer.field(fields[index]);
        writer.endRow();
    }

    std::string_view m_name;
    std::FILE* m_out;
    std::FILE* m_messages;
    Settings m_settings;
    std::array<std::size_t, inputCount> m_columns{};
    std::size_t m_width = 0;
    std::optional<RouteWriter> m_writer;
    double m_total = 0;
    long m_failedRows = 0;
    bool m_usageError = false;
};

} // namespace

RouteStatus runRoute(std::FILE* in, std::string_view name, std::FILE* out, std::FILE* messages,
                     const Settings& settings) {
    RouteRun run(name, out, messages, settings);
    // The row handler asks the reader for the delimiter it found, once it runs.
    RouteReader reader([&run, &reader](const RouteReader::Row& row) { run.take(row, reader); });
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
