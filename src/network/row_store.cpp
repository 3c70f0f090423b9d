#include "network/row_store.h"

#include "system/huge_pages.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace velor::network {
namespace {

// Blocks grow from a small one, so that a network of a few rows, as a window
// holds and edits, takes a few kilobytes; a large file's are in huge pages but
// for their ends.
constexpr std::size_t firstBlock = std::size_t{1} << 16;
constexpr std::size_t largestBlock = std::size_t{1} << 25;

// Seven bits a byte, the high bit set on every byte but the last.
constexpr std::size_t mostVarintBytes = 10;

char* putVarint(char* at, std::uint64_t value) {
    while (value >= 0x80) {
        *at++ = static_cast<char>((value & 0x7f) | 0x80);
        value >>= 7;
    }
    *at++ = static_cast<char>(value);
    return at;
}

std::uint64_t takeVarint(const char*& at) {
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        value |= std::uint64_t{byte & 0x7fu} << shift;
        if (byte < 0x80)
            return value;
    }
}

} // namespace

// A row's header (its field count and the cut mark), then its fields.
struct RowStore::Reader {
    const char* at;
    std::size_t count;
    bool cut;

    std::string_view next() {
        const std::size_t length = takeVarint(at);
        const std::string_view text(at, length);
        at += length;
        return text;
    }
};

char* RowStore::room(std::size_t bytes) {
    if (m_blocks.empty() || m_used + bytes > m_blockSize) {
        if (bytes > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("a row of more than 4 GB");
        const std::size_t grown =
            m_blocks.empty() ? firstBlock : std::min(largestBlock, 2 * m_blockSize);
        m_blockSize = std::max(grown, bytes);
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(m_blockSize));
        m_blockFirstRows.push_back(static_cast<std::uint32_t>(m_starts.size()));
        system::adviseHugePages(m_blocks.back().get(), m_blockSize);
        m_used = 0;
    }
    return m_blocks.back().get() + m_used;
}

void RowStore::add(long line, bool cut, std::span<const std::string_view> fields) {
    addRow(line, cut, fields);
}

void RowStore::add(long line, bool cut, std::span<const std::string> fields) {
    addRow(line, cut, fields);
}

char* RowStore::startRow(long line, std::size_t mostBytes) {
    if (m_starts.size() == std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("more than 4 294 967 295 rows");
    const auto row = static_cast<std::uint32_t>(m_starts.size());
    if (row == 0 || line != m_lastLine + 1)
        m_lineMarks.push_back({row, line});
    m_lastLine = line;
    return room(mostBytes);
}

void RowStore::endRow(std::size_t bytes) {
    if (m_starts.size() == m_starts.capacity())
        system::reserveInHugePages(m_starts, std::max(std::size_t{1} << 10, 2 * m_starts.size()));
    m_starts.push_back(static_cast<std::uint32_t>(m_used));
    m_used += bytes;
    // A block's place in 32 bits: past them the next row starts a block.
    if (m_used > std::numeric_limits<std::uint32_t>::max())
        m_used = m_blockSize;
}

namespace {

template <typename Text> std::size_t mostBytesOf(std::span<const Text> fields) {
    std::size_t bytes = mostVarintBytes;
    for (const Text& field : fields)
        bytes += mostVarintBytes + field.size();
    return bytes;
}

// A row as the store holds it: its field count and cut mark, then each field
// after its length; where it ends.
template <typename Text> char* encodeRow(char* at, bool cut, std::span<const Text> fields) {
    at = putVarint(at, fields.size() * 2 + (cut ? 1 : 0));
    for (const Text& field : fields) {
        at = putVarint(at, field.size());
        std::memcpy(at, field.data(), field.size());
        at += field.size();
    }
    return at;
}

} // namespace

template <typename Text> void RowStore::addRow(long line, bool cut, std::span<const Text> fields) {
    char* const start = startRow(line, mostBytesOf(fields));
    endRow(static_cast<std::size_t>(encodeRow(start, cut, fields) - start));
}

bool RowStore::replace(std::size_t row, std::span<const std::string> fields) {
    const std::size_t bytes = mostBytesOf(fields);
    if (m_blocks.size() != 1 || m_used + bytes > m_blockSize)
        return false;
    char* const start = m_blocks.front().get() + m_used;
    m_starts[row] = static_cast<std::uint32_t>(m_used);
    m_used += static_cast<std::size_t>(encodeRow(start, false, fields) - start);
    m_inOrder = false;
    return true;
}

std::size_t RowStore::bytesHeld() const {
    std::size_t held = 0;
    for (std::size_t block = 0; block + 1 < m_blocks.size(); ++block)
        held += m_starts[m_blockFirstRows[block + 1] - 1] +
                bytes(m_blockFirstRows[block + 1] - 1).size();
    return held + m_used;
}

void RowStore::reserve(std::size_t bytes) {
    if (m_blocks.empty())
        room(bytes);
}

std::string_view RowStore::bytes(std::size_t row) const {
    const char* const start = rowStart(row);
    // Up to the next row's start where it follows in the same block.
    const bool nextInBlock =
        row + 1 < m_starts.size() &&
        (m_blocks.size() == 1 ||
         !std::binary_search(m_blockFirstRows.begin(), m_blockFirstRows.end(), row + 1));
    if (m_inOrder && nextInBlock && m_starts[row + 1] > m_starts[row])
        return {start, m_starts[row + 1] - m_starts[row]};
    Reader reader = readerAt(row);
    for (std::size_t field = 0; field < reader.count; ++field)
        reader.next();
    return {start, static_cast<std::size_t>(reader.at - start)};
}

void RowStore::add(long line, const RowStore& from, std::size_t row) {
    const std::string_view bytes = from.bytes(row);
    char* const into = startRow(line, bytes.size());
    std::memcpy(into, bytes.data(), bytes.size());
    endRow(bytes.size());
}

const char* RowStore::rowStart(std::size_t row) const {
    if (m_blocks.size() == 1)
        return m_blocks.front().get() + m_starts[row];
    const auto block = std::upper_bound(m_blockFirstRows.begin(), m_blockFirstRows.end(), row) -
                       m_blockFirstRows.begin() - 1;
    return m_blocks[static_cast<std::size_t>(block)].get() + m_starts[row];
}

RowStore::Reader RowStore::readerAt(std::size_t row) const {
    const char* at = rowStart(row);
    const std::uint64_t countAndCut = takeVarint(at);
    return {at, countAndCut / 2, (countAndCut & 1) != 0};
}

long RowStore::line(std::size_t row) const {
    const auto mark = std::upper_bound(
        m_lineMarks.begin(), m_lineMarks.end(), row,
        [](std::size_t wanted, const LineMark& lineMark) { return wanted < lineMark.row; });
    const LineMark& last = *std::prev(mark);
    return last.line + static_cast<long>(row - last.row);
}

bool RowStore::cut(std::size_t row) const {
    return readerAt(row).cut;
}

std::size_t RowStore::fieldCount(std::size_t row) const {
    return readerAt(row).count;
}

std::string_view RowStore::field(std::size_t row, std::size_t place) const {
    Reader reader = readerAt(row);
    if (place >= reader.count)
        return {};
    for (std::size_t skipped = 0; skipped < place; ++skipped)
        reader.next();
    return reader.next();
}

template <typename Text>
std::span<const Text> RowStore::fieldsInto(std::size_t row, std::vector<Text>& into) const {
    Reader reader = readerAt(row);
    if (into.size() < reader.count)
        into.resize(reader.count);
    for (std::size_t place = 0; place < reader.count; ++place)
        into[place] = reader.next();
    return std::span<const Text>(into).first(reader.count);
}

std::span<const std::string> RowStore::fields(std::size_t row,
                                              std::vector<std::string>& into) const {
    return fieldsInto(row, into);
}

std::span<const std::string_view> RowStore::fields(std::size_t row,
                                                   std::vector<std::string_view>& into) const {
    return fieldsInto(row, into);
}

} // namespace velor::network
