#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A file's rows held once and compactly: whether a field was cut and its
// fields' texts one after another in large blocks, each text after its
// length; its line where it does not follow the row before's. A network of millions of rows is held
// in about the file's own size, where a string a field would take several times it.

namespace velor::network {

class RowStore {
public:
    void add(long line, bool cut, std::span<const std::string_view> fields);
    void add(long line, bool cut, std::span<const std::string> fields);
    // Room for rows of as many bytes in all, before the first is added: a
    // store made again of another's rows holds them in one block.
    void reserve(std::size_t bytes);
    // A row's bytes as the store holds them: equal for rows equal in every field.
    std::string_view bytes(std::size_t row) const;
    // The row's fields replaced in the store's room, its line as it was;
    // false, nothing done, where there is no room for it there.
    bool replace(std::size_t row, std::span<const std::string> fields);
    // Another store's row, on this line.
    void add(long line, const RowStore& from, std::size_t row);

    std::size_t size() const { return m_starts.size(); }
    // The bytes its rows take.
    std::size_t bytesHeld() const;
    long line(std::size_t row) const;
    bool cut(std::size_t row) const;
    std::size_t fieldCount(std::size_t row) const;
    // Empty beyond the row's fields.
    std::string_view field(std::size_t row, std::size_t place) const;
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
    bool m_inOrder = true; // each row's bytes end where the next row's begin
    long m_lastLine = 0;
};

} // namespace velor::network
