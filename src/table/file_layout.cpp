#include "table/file_layout.h"

#include "text/text_encoding.h"

#include <algorithm>

namespace velor::table {
namespace {

// The record that starts at the text's beginning: its fields, and where its
// line end starts (the text's size when it has none).
std::size_t scanRecord(std::string_view text, char delimiter, std::vector<LaidField>& fields) {
    enum class State { FieldStart, Plain, Quoted, QuoteInQuoted };
    fields.clear();
    std::size_t fieldStart = 0;
    State state = State::FieldStart;
    const auto endField = [&](std::size_t at) {
        fields.back().raw = text.substr(fieldStart, at - fieldStart);
    };
    const auto startField = [&](std::size_t at) {
        fields.emplace_back();
        fieldStart = at;
    };
    startField(0);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const bool quoted = state == State::Quoted;
        // A carriage return ends a record as a line feed does, as in the reader.
        if (!quoted && (c == '\n' || c == '\r')) {
            endField(at);
            return at;
        }
        if (!quoted && c == delimiter) {
            endField(at);
            startField(at + 1);
            state = State::FieldStart;
            continue;
        }
        std::string& value = fields.back().value;
        switch (state) {
        case State::FieldStart:
            if (c == '"') {
                state = State::Quoted;
                break;
            }
            state = State::Plain;
            value += c;
            break;
        case State::Plain:
            value += c;
            break;
        case State::Quoted:
            if (c == '"')
                state = State::QuoteInQuoted;
            else
                value += c;
            break;
        case State::QuoteInQuoted:
            // A doubled quote is one; any other character after a closing
            // quote keeps the quote, and the field goes on quoted.
            if (c != '"')
                value += '"';
            value += c;
            state = State::Quoted;
            break;
        }
    }
    endField(text.size());
    return text.size();
}

bool allEmpty(const std::vector<LaidField>& fields) {
    return std::all_of(fields.begin(), fields.end(),
                       [](const LaidField& field) { return field.value.empty(); });
}

// The line ends a record's text ends in at, as long as the text goes.
std::size_t lineEndSize(std::string_view bytes, std::size_t at) {
    if (bytes.substr(at).starts_with("\r\n"))
        return 2;
    return at < bytes.size() ? 1 : 0;
}

} // namespace

void splitRecord(std::string_view text, char delimiter, std::vector<LaidField>& fields) {
    scanRecord(text, delimiter, fields);
}

FileLayout::FileLayout(std::string bytes, char delimiter)
    : m_bytes(std::make_shared<const std::string>(std::move(bytes))), m_delimiter(delimiter) {
    const std::string_view all = *m_bytes;
    std::size_t at = all.starts_with(text::byteOrderMark) ? text::byteOrderMark.size() : 0;
    // Lines of nothing but line ends before the header are passed over by the reader.
    while (at < all.size()) {
        const std::size_t lineEnd = all.find('\n', at);
        const std::size_t next = lineEnd == std::string_view::npos ? all.size() : lineEnd + 1;
        if (all.substr(at, next - at).find_first_not_of("\r\n") != std::string_view::npos)
            break;
        at = next;
    }
    m_lead = all.substr(0, at);
    std::vector<LaidField> fields;
    std::size_t gapStart = at;
    while (at < all.size()) {
        const std::size_t end = at + scanRecord(all.substr(at), m_delimiter, fields);
        const std::size_t endSize = lineEndSize(all, end);
        const LaidRecord record{all.substr(gapStart, at - gapStart), all.substr(at, end - at),
                                all.substr(end, endSize)};
        at = end + endSize;
        if (!m_hasHeader) {
            m_header = record;
            m_hasHeader = true;
        } else if (allEmpty(fields)) {
            continue;
        } else {
            m_records.push_back(record);
        }
        gapStart = at;
    }
    m_trailer = all.substr(gapStart);
}

bool FileLayout::endsWithLineEnd() const {
    return m_bytes->empty() || m_bytes->back() == '\n';
}

} // namespace velor::table
