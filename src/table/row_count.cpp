/*
 * Counts the data rows of a file by streaming each 64 KiB chunk, decoded from the given encoding
 * and optionally copied raw, through Reader into a counter that keeps no field.
 */
#include "table/row_count.h"

#include "table/file_decoding.h"
#include "table/reader.h"

#include <string>
#include <vector>

namespace velor::table {
namespace {

class RowCounter : public Reader::Rows {
public:
    std::string& nextField() override {
        // nextField comes before each field is filled, so the field checked here is the previous
        // one.
        m_anyText = m_anyText || !m_field.empty();
        m_field.clear();
        return m_field;
    }

    void endRow(long, bool) override {
        // The last field is checked here; the first row ended is the header, and a row of empty
        // fields is not counted.
        const bool anyText = m_anyText || !m_field.empty();
        m_field.clear();
        m_anyText = false;
        if (!m_headerRead)
            m_headerRead = true;
        else if (anyText)
            ++m_rows;
    }

    std::size_t rows() const { return m_rows; }

private:
    std::string m_field;
    bool m_anyText = false;
    bool m_headerRead = false;
    std::size_t m_rows = 0;
};

} // namespace

std::optional<std::size_t> countRows(std::FILE* in, text::TextEncoding encoding, std::FILE* copy) {
    RowCounter counter;
    Reader reader(counter);
    FileDecoding decoding(encoding);
    std::vector<char> chunk(1 << 16);
    while (const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), in)) {
        if (copy && std::fwrite(chunk.data(), 1, read, copy) != read)
            return std::nullopt;
        reader.feed(decoding.decode({chunk.data(), read}));
    }
    if (std::ferror(in))
        return std::nullopt;
    reader.feed(decoding.finish());
    reader.finish();
    return counter.rows();
}

} // namespace velor::table
