/*
 * Reads a network file into a `NetworkInput` by feeding decoded bytes to `table::Reader`, whose
 * rows `Collected` receives. The first row becomes the header, and later rows go into the row
 * store unless every field is empty and the row is not cut. When a name pipe is given, each kept
 * row's section field is pushed into it as the row is stored. Early rows are sampled against the
 * file's byte size to estimate the row count ahead of time. `readWith` closes the pipe on every
 * way out and reports failures as Unusable.
 */
#include "network/network_input.h"

#include "duct/columns.h"
#include "duct/header_columns.h"
#include "table/file_feed.h"
#include "text/with_comma.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace velor::network {
namespace {

class Collected : public table::Reader::Rows {
public:
    Collected(NetworkInput& input, NamePipe* names, std::optional<std::size_t> fileBytes)
        : m_input(input), m_names(names), m_fileBytes(fileBytes) {}

    // The strings persist across rows so their capacity is reused; `m_count` counts those filled
    // for the current row.
    std::string& nextField() override {
        if (m_count == m_fields.size())
            m_fields.emplace_back();
        return m_fields[m_count++];
    }

    void endRow(long line, bool cut) override {
        // Only the first `m_count` fields belong to this row; strings left over from a longer
        // earlier row are ignored.
        const auto fields = std::span<const std::string>(m_fields).first(m_count);
        m_count = 0;
        take(line, cut, fields);
    }

    void wholeRow(long line, std::span<const std::string_view> fields) override {
        take(line, false, fields);
    }

    bool headerRead() const { return m_headerRead; }

private:
    class Unheard : public table::DiagnosticSink {
    public:
        // Placing the columns here reports nothing; the header is placed again, and reported, when
        // the network is computed.
        void report(const table::Diagnostic&) override {}
    };

    template <typename Text> void take(long line, bool cut, std::span<const Text> fields) {
        // Sampling counts the header row too, and it stops once an estimate is made or declined.
        if (m_fileBytes)
            sample(fields);
        if (!m_headerRead) {
            m_headerRead = true;
            m_input.header.assign(fields.begin(), fields.end());
            m_input.headerLine = line;
            if (m_fileBytes)
                m_input.rows.reserve(std::min(*m_fileBytes + *m_fileBytes / 8, mostReserved));
            if (m_names) {
                // Where the names stand; what else the header says is told
                // once the file is read.
                Unheard unheard;
                if (const std::optional<duct::ColumnPlaces> columns =
                        duct::placeColumns(m_input.header, line, unheard))
                    m_sectionPlace = columns->place[duct::inputColumnAt("section")];
            }
            return;
        }
        // A cut row is kept even when all its fields are empty.
        if (!cut && std::all_of(fields.begin(), fields.end(),
                                [](const Text& field) { return field.empty(); }))
            return;
        m_input.rows.add(line, cut, fields);
        if (m_names)
            m_names->push(m_input.rows.lastField(m_sectionPlace));
    }

    // The file's first rows and its size tell how many rows it has: told
    // to the store and to the grouping, which make their tables once.
    template <typename Text> void sample(std::span<const Text> fields) {
        for (const Text& field : fields)
            m_sampledBytes += field.size() + 1; // with its delimiter or the line's end
        // No estimate is made until 16384 rows have been seen, so shorter files never make one.
        if (++m_sampledRows < sampleRows)
            return;
        // How many times the sample fits in the file. For example, 1 MB sampled of a 100 MB file
        // gives 100, and about 16,000 rows kept so far give an estimate of 1.6 million.
        const double share = static_cast<double>(*m_fileBytes) / static_cast<double>(m_sampledBytes);
        m_fileBytes.reset(); // told once
        // A share of 1 or less (the sample already spans the file), or NaN, gives no estimate.
        if (!(share > 1))
            return;
        const double rows = static_cast<double>(m_input.rows.size()) * share;
        // Row indices are 32-bit, so an estimate that does not fit is dropped.
        if (rows >= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
            return;
        const auto expected = static_cast<std::size_t>(rows);
        // The store is told the estimate plus an eighth as margin; the grouping is told the
        // estimate itself.
        m_input.rows.expect(expected + expected / 8);
        if (m_names)
            m_names->expect(expected);
    }

    static constexpr std::size_t sampleRows = std::size_t{1} << 14;
    static constexpr std::size_t mostReserved = std::size_t{1} << 30;

    NetworkInput& m_input;
    NamePipe* m_names;
    std::size_t m_sectionPlace = duct::ColumnPlaces::absent;
    std::vector<std::string> m_fields;
    std::size_t m_count = 0;
    bool m_headerRead = false;
    std::optional<std::size_t> m_fileBytes; // until the rows are sampled
    std::size_t m_sampledBytes = 0;
    std::size_t m_sampledRows = 0;
};

} // namespace

namespace {

// Read feeds the reader the file's bytes decoded; false when they could not be read.
template <typename Read>
std::optional<NetworkInput> readWith(const Read& read, table::DiagnosticSink& sink,
                                     text::TextEncoding encoding, NamePipe* names,
                                     std::optional<std::size_t> fileBytes) {
    // The destructor closes the pipe on each return, and on an exception too, so the grouping
    // thread's `pop` returns false instead of waiting forever.
    struct Closing {
        NamePipe* names;
        ~Closing() {
            if (names)
                names->close();
        }
    } closing{names};
    const auto unusable = [&sink](std::string message) {
        sink.report({0, table::Diagnostic::Kind::Unusable, std::move(message)});
        return std::nullopt;
    };
    NetworkInput input;
    Collected collected(input, names, fileBytes);
    table::Reader reader(collected);
    table::FileDecoding decoding(encoding);
    // `table::Reader` delivers its rows to `collected` during `read`, so `input` is filled when
    // this returns.
    if (!read(decoding, reader))
        return unusable("не удалось прочитать файл");
    // An empty file, or one with only empty lines, ends up here.
    if (!collected.headerRead())
        return unusable("в файле нет строки заголовка");
    // The delimiter, line end, BOM and encoding are those the reader and decoder settled on while
    // reading.
    input.delimiter = reader.delimiter();
    input.lineEnd = reader.lineEnd();
    input.byteOrderMark = reader.hasByteOrderMark();
    input.encoding = decoding.encoding();
    return input;
}

} // namespace

std::optional<NetworkInput> readNetwork(std::FILE* in, table::DiagnosticSink& sink,
                                        text::TextEncoding encoding, NamePipe* names) {
    return readWith(
        [in](table::FileDecoding& decoding, table::Reader& reader) {
            // Any encoding the decoding reports while feeding is ignored here.
            return table::feedFile(in, decoding, reader, [](text::TextEncoding) {});
        },
        sink, encoding, names, table::bytesLeftIn(in));
}

std::optional<NetworkInput> readNetwork(std::string_view bytes, table::DiagnosticSink& sink,
                                        text::TextEncoding encoding) {
    return readWith(
        [bytes](table::FileDecoding& decoding, table::Reader& reader) {
            // The whole buffer is decoded at once, then the decoder's remainder is flushed, then
            // the reader is finished. This path always succeeds, so only a missing header can
            // fail.
            reader.feed(decoding.decode(bytes));
            reader.feed(decoding.finish());
            reader.finish();
            return true;
        },
        sink, encoding, nullptr, bytes.size());
}

} // namespace velor::network
