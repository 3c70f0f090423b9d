#include "network/network_input.h"

#include "route/file_feed.h"
#include "route/header_columns.h"
#include "route/route_columns.h"
#include "route/with_comma.h"

#include <algorithm>

namespace velor::network {
namespace {

class Collected : public route::RouteReader::Rows {
public:
    Collected(NetworkInput& input, NamePipe* names) : m_input(input), m_names(names) {}

    std::string& nextField() override {
        if (m_count == m_fields.size())
            m_fields.emplace_back();
        return m_fields[m_count++];
    }

    void endRow(long line, bool cut) override {
        const auto fields = std::span<const std::string>(m_fields).first(m_count);
        m_count = 0;
        take(line, cut, fields);
    }

    void wholeRow(long line, std::span<const std::string_view> fields) override {
        take(line, false, fields);
    }

    bool headerRead() const { return m_headerRead; }

private:
    class Unheard : public route::DiagnosticSink {
    public:
        void report(const route::Diagnostic&) override {}
    };

    template <typename Text> void take(long line, bool cut, std::span<const Text> fields) {
        if (!m_headerRead) {
            m_headerRead = true;
            m_input.header.assign(fields.begin(), fields.end());
            m_input.headerLine = line;
            if (m_names) {
                // Where the names stand; what else the header says is told
                // once the file is read.
                Unheard unheard;
                if (const std::optional<route::ColumnPlaces> columns =
                        route::placeColumns(m_input.header, line, unheard))
                    m_sectionPlace = columns->place[route::inputColumnAt("section")];
            }
            return;
        }
        if (!cut && std::all_of(fields.begin(), fields.end(),
                                [](const Text& field) { return field.empty(); }))
            return;
        m_input.rows.add(line, cut, fields);
        if (m_names)
            m_names->push(m_input.rows.field(m_input.rows.size() - 1, m_sectionPlace));
    }

    NetworkInput& m_input;
    NamePipe* m_names;
    std::size_t m_sectionPlace = route::ColumnPlaces::absent;
    std::vector<std::string> m_fields;
    std::size_t m_count = 0;
    bool m_headerRead = false;
};

} // namespace

namespace {

// Read feeds the reader the file's bytes decoded; false when they could not be read.
template <typename Read>
std::optional<NetworkInput> readWith(const Read& read, route::DiagnosticSink& sink,
                                     route::TextEncoding encoding, NamePipe* names) {
    struct Closing {
        NamePipe* names;
        ~Closing() {
            if (names)
                names->close();
        }
    } closing{names};
    const auto unusable = [&sink](std::string message) {
        sink.report({0, route::Diagnostic::Kind::Unusable, std::move(message)});
        return std::nullopt;
    };
    NetworkInput input;
    Collected collected(input, names);
    route::RouteReader reader(collected);
    route::FileDecoding decoding(encoding);
    if (!read(decoding, reader))
        return unusable("не удалось прочитать файл");
    if (!collected.headerRead())
        return unusable("в файле нет строки заголовка");
    input.delimiter = reader.delimiter();
    input.lineEnd = reader.lineEnd();
    input.byteOrderMark = reader.hasByteOrderMark();
    input.encoding = decoding.encoding();
    return input;
}

} // namespace

std::optional<NetworkInput> readNetwork(std::FILE* in, route::DiagnosticSink& sink,
                                        route::TextEncoding encoding, NamePipe* names) {
    return readWith(
        [in](route::FileDecoding& decoding, route::RouteReader& reader) {
            return route::feedFile(in, decoding, reader, [](route::TextEncoding) {});
        },
        sink, encoding, names);
}

std::optional<NetworkInput> readNetwork(std::string_view bytes, route::DiagnosticSink& sink,
                                        route::TextEncoding encoding) {
    return readWith(
        [bytes](route::FileDecoding& decoding, route::RouteReader& reader) {
            reader.feed(decoding.decode(bytes));
            reader.feed(decoding.finish());
            reader.finish();
            return true;
        },
        sink, encoding, nullptr);
}

} // namespace velor::network
