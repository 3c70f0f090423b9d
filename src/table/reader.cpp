#include "table/reader.h"

#include "table/plain_line.h"
#include "text/text_encoding.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace velor::table {
namespace {

// No field of a file grows beyond this: a file that is one endless field
// would otherwise take the memory the streaming saves.
constexpr std::size_t largestField = 1 << 20;
// The header line is read whole before parsing starts; it is bounded alike.
constexpr std::size_t largestHeader = 1 << 20;

// libcsv grows its field buffer through this; refusing ends the field there.
void* boundedRealloc(void* block, std::size_t size) {
    if (size > largestField + 1024)
        return nullptr;
    return std::realloc(block, size);
}

// Spaces belong to the fields: nothing is trimmed, a tab may be the delimiter.
int noSpaces(unsigned char) {
    return 0;
}

char delimiterOf(std::string_view headerLine) {
    if (headerLine.find(';') != std::string_view::npos)
        return ';';
    if (headerLine.find('\t') != std::string_view::npos)
        return '\t';
    return ',';
}

// A line of nothing but line ends: blank, before the header as anywhere.
bool onlyLineEnds(std::string_view text) {
    return text.find_first_not_of("\r\n") == std::string_view::npos;
}

} // namespace

void Reader::Rows::wholeRow(long line, std::span<const std::string_view> fields) {
    for (const std::string_view field : fields)
        nextField().assign(field);
    endRow(line, false);
}

Reader::Reader(Rows& rows) : m_rows(rows) {
    initParser();
}

Reader::Reader(Rows& rows, char delimiter)
    : m_rows(rows), m_delimiter(delimiter), m_delimiterGiven(true) {
    initParser();
}

void Reader::initParser() {
    if (csv_init(&m_parser, CSV_APPEND_NULL) != 0)
        throw std::bad_alloc();
    csv_set_space_func(&m_parser, noSpaces);
    csv_set_realloc_func(&m_parser, boundedRealloc);
    csv_set_delim(&m_parser, static_cast<unsigned char>(m_delimiter));
}

Reader::~Reader() {
    csv_free(&m_parser);
}

void Reader::feed(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view line =
            end == std::string_view::npos ? bytes : bytes.substr(0, end + 1);
        bytes.remove_prefix(line.size());
        if (m_started) {
            parseLine(line);
            continue;
        }
        m_headerLine += line;
        if (m_headerLine.back() == '\n' || m_headerLine.size() > largestHeader)
            headerLineRead();
    }
}

void Reader::finish() {
    if (!m_started && !m_headerLine.empty())
        headerLineRead();
    csv_fini(&m_parser, onField, onRowEnd, this);
    rethrowFromRows();
    // A field cut at the file's end leaves libcsv nothing to end the row with.
    if (m_cut) {
        m_cut = false;
        m_rows.endRow(m_rowStart, true);
    }
}

// The mark counts at the file's very start only; blank lines before the header
// are passed over, but counted.
void Reader::headerLineRead() {
    if (m_line == 0 && m_headerLine.starts_with(text::byteOrderMark)) {
        m_byteOrderMark = true;
        m_headerLine.erase(0, text::byteOrderMark.size());
    }
    if (onlyLineEnds(m_headerLine)) {
        if (!m_headerLine.empty())
            ++m_line;
        m_headerLine.clear();
        return;
    }
    start(m_headerLine);
}

void Reader::start(std::string_view headerLine) {
    m_started = true;
    if (!m_delimiterGiven)
        m_delimiter = delimiterOf(headerLine);
    m_crlf = headerLine.ends_with("\r\n");
    csv_set_delim(&m_parser, static_cast<unsigned char>(m_delimiter));
    const std::string header(headerLine);
    m_headerLine.clear();
    m_headerLine.shrink_to_fit();
    parseLine(header);
}

void Reader::parseLine(std::string_view line) {
    // A line may come in pieces, cut where the file was read in blocks: it is
    // counted at its first.
    if (!m_lineGoesOn)
        ++m_line;
    m_lineGoesOn = line.back() != '\n';
    if (m_betweenRows) {
        // libcsv holds nothing of the file: a plain line is split here.
        if (splitsPlainly(m_delimiter) &&
            splitPlainLine(line, m_delimiter, largestField, m_plainFields)) {
            if (!m_plainFields.empty())
                m_rows.wholeRow(m_line, m_plainFields);
            return;
        }
        m_rowStart = m_line;
    }
    // libcsv is within a row once it has read any byte but a line end; after
    // that, the line ends left leave it between rows only if one of them ends
    // the row (one in quotes does not).
    const std::size_t lastText = line.find_last_not_of("\r\n");
    const std::string_view text =
        line.substr(0, lastText == std::string_view::npos ? 0 : lastText + 1);
    if (!text.empty()) {
        if (!parsedByLibcsv(text))
            return;
        m_betweenRows = false;
    }
    m_rowEnded = false;
    if (parsedByLibcsv(line.substr(text.size())) && m_rowEnded)
        m_betweenRows = true;
}

bool Reader::parsedByLibcsv(std::string_view bytes) {
    const std::size_t parsed =
        csv_parse(&m_parser, bytes.data(), bytes.size(), onField, onRowEnd, this);
    rethrowFromRows();
    if (parsed == bytes.size())
        return true;
    // Only a field grown too long stops libcsv (it is not strict): the field
    // is dropped with the rest of its line, the row goes on from the next.
    m_cut = true;
    m_betweenRows = false;
    csv_free(&m_parser);
    initParser();
    return false;
}

// libcsv is C: nothing may unwind through it. What the rows throw is kept,
// the rest of the line is passed over, and it is thrown once libcsv returns.
void Reader::onField(void* text, std::size_t size, void* reader) noexcept {
    auto& self = *static_cast<Reader*>(reader);
    if (self.m_rowsFailed)
        return;
    try {
        self.m_rows.nextField().assign(text ? static_cast<const char*>(text) : "", size);
    } catch (...) {
        self.m_rowsFailed = std::current_exception();
    }
}

void Reader::onRowEnd(int, void* reader) noexcept {
    auto& self = *static_cast<Reader*>(reader);
    if (self.m_rowsFailed)
        return;
    try {
        self.m_rows.endRow(self.m_rowStart, self.m_cut);
    } catch (...) {
        self.m_rowsFailed = std::current_exception();
    }
    self.m_cut = false;
    self.m_rowEnded = true;
    // A row that begins after this one begins on its line: libcsv is given a
    // line at most at a time.
    self.m_rowStart = self.m_line;
}

void Reader::rethrowFromRows() {
    if (m_rowsFailed)
        std::rethrow_exception(std::exchange(m_rowsFailed, nullptr));
}

} // namespace velor::table
