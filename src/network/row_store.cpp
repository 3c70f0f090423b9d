#include "network/row_store.h"

#include "network/varint.h"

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

// Of a row's first fields, as many as may be kept once for the rows after it:
// a network's rows repeat their section's name and its parent's.
constexpr std::size_t mostRepeated = 3;

} // namespace

// A row's header: its field count, how many of its first fields are its
// anchor's and whether it was cut; then how many rows back its anchor stands,
// where it has one; then its own fields.
struct RowStore::Reader {
    const char* at;
    std::size_t count;
    std::size_t repeated; // its first fields, which are its anchor's
    std::size_t anchorDistance;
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
    m_bytesHeld += bytes;
    // A block's place in 32 bits: past them the next row starts a block.
    if (m_used > std::numeric_limits<std::uint32_t>::max())
        m_used = m_blockSize;
}

namespace {

std::size_t varintBytes(std::uint64_t value) {
    std::size_t bytes = 1;
    for (; value >= 0x80; value >>= 7)
        ++bytes;
    return bytes;
}

template <typename Text> std::size_t mostBytesOf(std::span<const Text> fields) {
    std::size_t bytes = 2 * mostVarintBytes; // the header, the anchor's distance
    for (const Text& field : fields)
        bytes += mostVarintBytes + field.size();
    return bytes;
}

// A row as the store holds it: its header, its anchor's distance where it
// repeats some of its fields, then each of its own fields after its length;
// where it ends.
template <typename Text>
char* encodeRow(char* at, bool cut, std::span<const Text> fields, std::size_t repeated,
                std::size_t anchorDistance) {
    at = putVarint(at, fields.size() * 8 + repeated * 2 + (cut ? 1 : 0));
    if (repeated > 0)
        at = putVarint(at, anchorDistance);
    for (const Text& field : fields.subspan(repeated)) {
        at = putVarint(at, field.size());
        std::memcpy(at, field.data(), field.size());
        at += field.size();
    }
    return at;
}

} // namespace

template <typename Text> void RowStore::addRow(long line, bool cut, std::span<const Text> fields) {
    const auto row = m_starts.size();
    // The first fields the anchor has too, where keeping them once saves room.
    std::size_t repeated = 0;
    std::size_t anchorDistance = 0;
    if (m_anchor != noAnchor) {
        anchorDistance = row - m_anchor;
        const std::size_t most = std::min(m_anchorFields.size(), fields.size());
        std::size_t saved = 0;
        while (repeated < most && std::string_view(fields[repeated]) == m_anchorFields[repeated]) {
            saved += varintBytes(fields[repeated].size()) + fields[repeated].size();
            ++repeated;
        }
        if (saved <= varintBytes(anchorDistance))
            repeated = 0;
    }
    m_lastRepeated = repeated;
    char* const start = startRow(line, mostBytesOf(fields));
    endRow(
        static_cast<std::size_t>(encodeRow(start, cut, fields, repeated, anchorDistance) - start));
    if (repeated == 0)
        anchorAt(row);
}

void RowStore::anchorAt(std::size_t row) {
    m_anchor = row;
    Reader reader = readerAt(row);
    m_anchorFields.clear();
    for (std::size_t place = 0; place < std::min(reader.count, mostRepeated); ++place)
        m_anchorFields.push_back(reader.next());
}

bool RowStore::replace(std::size_t row, std::span<const std::string> fields) {
    if (m_blocks.size() != 1)
        return false;
    // The rows after it that take their first fields from it take them from
    // itself from now on: they follow it, all of them together.
    std::size_t after = row + 1;
    std::size_t bytes = mostBytesOf(fields);
    std::vector<std::vector<std::string_view>> following;
    for (; after < size(); ++after) {
        const Reader reader = readerAt(after);
        if (reader.repeated == 0 || after - reader.anchorDistance != row)
            break;
        following.emplace_back();
        const std::span<const std::string_view> kept = fieldsInto(after, following.back());
        bytes += mostBytesOf(kept);
    }
    if (m_used + bytes > m_blockSize)
        return false;
    const auto write = [this](std::size_t at, bool wasCut, const auto& written) {
        char* const start = m_blocks.front().get() + m_used;
        m_starts[at] = static_cast<std::uint32_t>(m_used);
        const auto length =
            static_cast<std::size_t>(encodeRow(start, wasCut, written, 0, 0) - start);
        m_used += length;
        m_bytesHeld += length;
    };
    for (std::size_t at = row + 1; at < after; ++at)
        write(at, cut(at), std::span<const std::string_view>(following[at - row - 1]));
    write(row, false, fields);
    m_anchor = noAnchor; // the next row added keeps all its fields
    m_lastRepeated = 0;
    return true;
}

void RowStore::reserve(std::size_t bytes) {
    if (m_blocks.empty())
        room(bytes);
}

void RowStore::add(long line, const RowStore& from, std::size_t row) {
    addRow(line, from.cut(row), from.fields(row, m_copied));
}

void RowStore::expect(std::size_t rows) {
    if (rows > m_starts.capacity())
        system::reserveInHugePages(m_starts, rows);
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
    const std::uint64_t header = takeVarint(at);
    Reader reader{at, header / 8, (header / 2) % 4, 0, (header & 1) != 0};
    if (reader.repeated > 0)
        reader.anchorDistance = takeVarint(reader.at);
    return reader;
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

bool RowStore::blank(std::size_t row) const {
    Reader reader = readerAt(row);
    if (reader.repeated > 0) {
        Reader anchor = readerAt(row - reader.anchorDistance);
        for (std::size_t place = 0; place < reader.repeated; ++place)
            if (!anchor.next().empty())
                return false;
    }
    for (std::size_t place = reader.repeated; place < reader.count; ++place)
        if (!reader.next().empty())
            return false;
    return true;
}

std::size_t RowStore::fieldCount(std::size_t row) const {
    return readerAt(row).count;
}

StoredText RowStore::storedField(std::size_t row, std::size_t place) const {
    Reader reader = readerAt(row);
    if (place >= reader.count)
        return {};
    if (place < reader.repeated)
        return storedField(row - reader.anchorDistance, place);
    for (std::size_t skipped = reader.repeated; skipped < place; ++skipped)
        reader.next();
    return StoredText(reader.at);
}

std::string_view RowStore::field(std::size_t row, std::size_t place) const {
    Reader reader = readerAt(row);
    if (place >= reader.count)
        return {};
    if (place < reader.repeated) // the anchor holds all its fields itself
        return field(row - reader.anchorDistance, place);
    for (std::size_t skipped = reader.repeated; skipped < place; ++skipped)
        reader.next();
    return reader.next();
}

std::string_view RowStore::lastField(std::size_t place) const {
    // Its first fields are its anchor's, or it is the anchor: both are at hand.
    const bool atHand =
        place < m_anchorFields.size() &&
        (place < m_lastRepeated || (m_anchor != noAnchor && m_anchor + 1 == size()));
    return atHand ? m_anchorFields[place] : field(size() - 1, place);
}

template <typename Text>
std::span<const Text> RowStore::fieldsInto(std::size_t row, std::vector<Text>& into) const {
    Reader reader = readerAt(row);
    if (into.size() < reader.count)
        into.resize(reader.count);
    if (reader.repeated > 0) {
        Reader anchor = readerAt(row - reader.anchorDistance);
        for (std::size_t place = 0; place < reader.repeated; ++place)
            into[place] = anchor.next();
    }
    for (std::size_t place = reader.repeated; place < reader.count; ++place)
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
