#pragma once

#include "network/stored_text.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A file's rows held once and compactly: whether a field was cut and its
// fields' texts one after another in large blocks, each text after its
// length; its line where it does not follow the row before's. A row's first
// fields that are those of a row before it (its anchor: a network's rows
// repeat their section's name and its parent's) are kept once, in the anchor.
// A network of millions of rows is held in less than the file's own size,
// where a string a field would take several times it.

namespace velor::network {

class RowStore {
public:
    void add(long line, bool cut, std::span<const std::string_view> fields);
    void add(long line, bool cut, std::span<const std::string> fields);
    // Room for rows of as many bytes in all, before the first is added: a
    // store made again of another's rows holds them in one block.
    void reserve(std::size_t bytes);
    // Room for as many rows in all, as a reader expects of a file's size: its
    // table of rows made once, not doubled again and again.
    void expect(std::size_t rows);
    // The row's fields replaced in the store's room, its line as it was;
    // false, nothing done, where there is no room for it there.
    bool replace(std::size_t row, std::span<const std::string> fields);
    // Another store's row, on this line.
    void add(long line, const RowStore& from, std::size_t row);

    std::size_t size() const { return m_starts.size(); }
    // The bytes its rows take, with those of rows replaced.
    std::size_t bytesHeld() const { return m_bytesHeld; }
    long line(std::size_t row) const;
    bool cut(std::size_t row) const;
    std::size_t fieldCount(std::size_t row) const;
    // Whether every field of the row is empty.
    bool blank(std::size_t row) const;
    // Empty beyond the row's fields.
    std::string_view field(std::size_t row, std::size_t place) const;
    // The same of the row added last, most often without reading it again:
    // what a reader asks of each row as it adds it.
    std::string_view lastField(std::size_t place) const;
    // The same as the store holds it, valid as long as the store.
    StoredText storedField(std::size_t row, std::size_t place) const;
    // Every field of the row, copied into strings that are reused from call
    // to call: what the route's row functions take.
    std::span<const std::string> fields(std::size_t row, std::vector<std::string>& into) const;
    // The same as views of the store, into views reused alike.
    std::span<const std::string_view> fields(std::size_t row,
                                             std::vector<std::string_view>& into) const;

private:
    struct Reader;
    Reader readerAt(std::size_t row) const;
    const char* rowStart(std::size_t row) const;
    char* room(std::size_t bytes);
    // Room for a row of at most mostBytes on line; then its bytes written.
    char* startRow(long line, std::size_t mostBytes);
    void endRow(std::size_t bytes);
    // The row whose first fields the next row added is compared with.
    void anchorAt(std::size_t row);
    template <typename Text> void addRow(long line, bool cut, std::span<const Text> fields);
    template <typename Text>
    std::span<const Text> fieldsInto(std::size_t row, std::vector<Text>& into) const;

    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::vector<std::uint32_t> m_blockFirstRows; // the first row each block holds
    std::size_t m_used = 0;                      // in the last block
    std::size_t m_blockSize = 0;
    std::vector<std::uint32_t> m_starts; // a row's place in its block
    // A row's line is its number of rows after the last of these rows, the
    // line it stood on, plus the lines between: only rows after blank lines
    // or lines within a field have one.
    struct LineMark {
        std::uint32_t row;
        long line;
    };
    std::vector<LineMark> m_lineMarks;
    long m_lastLine = 0;
    std::size_t m_bytesHeld = 0;
    static constexpr std::size_t noAnchor = static_cast<std::size_t>(-1);
    std::size_t m_anchor = noAnchor;
    std::size_t m_lastRepeated = 0; // of the row added last, its first fields that are its anchor's
    std::vector<std::string_view> m_anchorFields; // its first fields, in the store
    std::vector<std::string_view> m_copied;       // another store's row, added here
};

} // namespace velor::network
