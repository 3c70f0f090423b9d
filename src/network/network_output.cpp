/*
 * Writes a worked network as CSV in two ways. writeSections writes a heading, then builds each
 * section's line piece by piece into two alternating sets of buffers, on two threads when there
 * are enough sections, and appends them in section order. Table wraps table::Writer with the
 * input's encoding, byte order mark and line ends. WrittenRows is a RowListener: it formats each
 * worked row into its thread's own part as it is told and records where the text sits, and write()
 * later emits every row in file order.
 */
#include "network/network_output.h"

#include "duct/columns.h"
#include "duct/row_figures_text.h"
#include "duct/written_row.h"
#include "lookup/checked_arithmetic.h"
#include "lookup/failures.h"
#include "network/section_ducts.h"
#include "network/split_work.h"
#include "system/huge_pages.h"
#include "table/csv_format.h"
#include "table/writer.h"
#include "text/text_encoding.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace velor::network {
namespace {

// A line of the section table appended to a text, field by field.
class Line {
public:
    // Holds only references, so a copy of a Line, such as the one writeSection takes by value,
    // appends to the same text.
    Line(std::string& out, const table::CsvFormat& format) : m_out(out), m_format(format) {}

    void text(std::string_view text) {
        m_format.appendField(m_out, text);
        m_out += m_format.delimiter();
    }

    // An absent value leaves the field empty, but its delimiter is still written, so later fields
    // keep their columns.
    void figure(std::optional<double> value, int places) {
        if (value) {
            char shown[duct::figureRoom];
            const char* const end =
                duct::writeFigure(shown, *value, places, m_format.decimalSeparator());
            m_out.append(shown, static_cast<std::size_t>(end - shown));
        }
        m_out += m_format.delimiter();
    }

    // After the last field: no delimiter after it.
    void end(std::string_view lineEnd) {
        // Drops the delimiter the last field left, so at least one field must have been written
        // since the line began.
        m_out.pop_back();
        m_out += lineEnd;
    }

private:
    std::string& m_out;
    const table::CsvFormat& m_format;
};

class Table {
public:
    Table(const NetworkInput& input, std::FILE* out)
        : m_input(input), m_format(input.delimiter), m_writer(out) {
        m_writer.encodeAs(input.encoding);
        // The byte order mark, when asked for, is the first thing in the buffer, ahead of the
        // heading.
        if (input.byteOrderMark)
            m_writer.buffer() += text::byteOrderMark;
    }

    Line line() { return Line(m_writer.buffer(), m_format); }

    // After a line written whole into buffer().
    void lineEnd() {
        m_writer.buffer() += m_input.lineEnd;
        m_writer.rowDone();
    }

    // After lines appended to buffer(), each with its line end.
    void linesDone() { m_writer.rowDone(); }

    std::string& buffer() { return m_writer.buffer(); }
    const table::CsvFormat& format() const { return m_format; }
    void finish() { m_writer.flush(); }

private:
    const NetworkInput& m_input;
    table::CsvFormat m_format;
    table::Writer m_writer;
};

void writeSection(Line table, const WorkedNetwork& network, const Section& section,
                  std::string& room) {
    for (const SectionColumn& column : sectionColumns) {
        if (!column.inFile())
            continue;
        // room is one scratch string lent to every column; each cell is appended before the next
        // column is asked.
        const SectionCell cell = column.of(network, section, room);
        if (cell.figure)
            table.figure(cell.figure, column.places);
        else
            table.text(cell.text);
    }
    table.end(network.input.lineEnd);
}

} // namespace

void writeSections(const WorkedNetwork& network, std::FILE* out) {
    const std::vector<Section>& sections = network.sections;
    const NetworkInput& input = network.input;
    Table table(input, out);
    Line heading = table.line();
    for (const SectionColumn& column : sectionColumns)
        if (column.inFile())
            heading.text(column.name);
    heading.end(input.lineEnd);
    // The heading goes out before any section line is made.
    table.linesDone();
    // The lines are made a piece of sections at a time by two threads, each
    // claiming the next piece when it is done with its last, a block of
    // pieces at a time; while the two make one block, this thread first
    // writes out the block before.
    constexpr std::size_t piece = std::size_t{1} << 10;
    constexpr std::size_t piecesInBlock = 32;
    // With 1024 sections a piece and 32 pieces a block, a block is 32768 sections; 70000 sections
    // make blocks of 32768, 32768 and 4464, the last in five pieces.
    constexpr std::size_t block = piece * piecesInBlock;
    // Each piece's text on a cache line of its own: sharing one, every append
    // on one thread stalled the other.
    struct alignas(64) Piece {
        std::string text;
    };
    // One set is being made while the other, holding the block before, is written out; current
    // picks which.
    std::array<std::array<Piece, piecesInBlock>, 2> blocks;
    const auto make = [&](std::array<Piece, piecesInBlock>& pieces, std::size_t first,
                          std::size_t count, std::atomic<std::size_t>& claimed) {
        // Each make call has its own room, so the two threads share no scratch text.
        std::string room;
        // Pieces come from the shared counter, so each is made by exactly one thread; with count
        // 4464, indices 0 to 4 are made and 5 stops the loop, and since count never exceeds a
        // block, at stays below piecesInBlock.
        for (std::size_t at = claimed++; at * piece < count; at = claimed++) {
            pieces[at].text.clear();
            Line line(pieces[at].text, table.format());
            // The min caps the last piece at count: for piece 4 of 4464, 5120 becomes 4464.
            const std::size_t end = first + std::min(count, (at + 1) * piece);
            for (std::size_t section = first + at * piece; section < end; ++section)
                writeSection(line, network, sections[section], room);
        }
    };
    const auto writeOut = [&table](const std::array<Piece, piecesInBlock>& pieces,
                                   std::size_t count) {
        // Pieces are appended in index order, whichever thread made them, so sections reach the
        // file in their own order; a count of zero writes nothing.
        for (std::size_t at = 0; at * piece < count; ++at) {
            table.buffer() += pieces[at].text;
            table.linesDone();
        }
    };
    std::size_t madeBefore = 0; // sections of the block before, not written yet
    std::size_t current = 0;    // the block being made
    for (std::size_t first = 0; first < sections.size(); first += block) {
        const std::size_t count = std::min(block, sections.size() - first);
        // Piece indices are relative to first, so the counter restarts for every block.
        std::atomic<std::size_t> claimed = 0;
        const auto writeAndMake = [&] {
            writeOut(blocks[1 - current], madeBefore);
            make(blocks[current], first, count, claimed);
        };
        // Below worthASecondThread, or when alongside returns false, this thread writes the
        // previous block and then makes the whole current one alone.
        if (count < worthASecondThread ||
            !alongside(writeAndMake, [&] { make(blocks[current], first, count, claimed); }))
            writeAndMake();
        madeBefore = count;
        // The block just made is now blocks[1 - current], for the next round or the final
        // writeOut.
        current = 1 - current;
    }
    // Writes the last block; with no sections, madeBefore is 0 and only the heading is written.
    writeOut(blocks[1 - current], madeBefore);
    table.finish();
}

void WrittenRows::start(const NetworkInput& input) {
    m_input = &input;
    m_format = table::CsvFormat(input.delimiter);
    system::reserveInHugePages(m_places, input.rows.size());
    // Every row gets a slot by its index before any is told; a slot never told keeps length
    // unwritten.
    m_places.assign(input.rows.size(), Place{});
}

WrittenRows::Place WrittenRows::Part::keep(std::uint32_t part) {
    // Blocks grow from a small one: a few rows take a few kilobytes.
    constexpr std::size_t firstBlock = std::size_t{1} << 16;
    constexpr std::size_t largestBlock = std::size_t{1} << 23;
    // A block is filled only within its reserved capacity, so its memory never reallocates. A new
    // one starts at 65536 bytes, then doubles the last capacity up to 8388608, and is never
    // smaller than the row.
    if (blocks.empty() || blocks.back().size() + row.size() > blocks.back().capacity()) {
        const std::size_t grown =
            blocks.empty() ? firstBlock : std::min(largestBlock, 2 * blocks.back().capacity());
        blocks.emplace_back().reserve(std::max(grown, row.size()));
        system::adviseHugePages(blocks.back().data(), blocks.back().capacity());
    }
    std::string& block = blocks.back();
    // Offsets and indices rather than pointers, so a Place stays right when blocks itself grows.
    const Place place{static_cast<std::uint32_t>(block.size()),
                      static_cast<std::uint32_t>(row.size()),
                      static_cast<std::uint32_t>(blocks.size() - 1), part};
    block += row;
    return place;
}

void WrittenRows::row(const WorkedRow& row) {
    // Each part is used by one thread and each row index has its own slot, so rows told at once
    // from two threads write to different state.
    Part& part = m_parts[row.part];
    const std::span<const std::string> fields = m_input->rows.fields(row.index, part.fields);
    part.row.clear();
    duct::appendWritten(part.row, fields, m_input->columns.width, row.figures, m_format);
    part.warnings = *row.warnings;
    if (!row.sectionFailed.empty())
        part.warnings.emplace_back(row.sectionFailed);
    duct::appendRowEnd(
        part.row, duct::figureText(row.figures ? row.total : std::nullopt, duct::pressurePlaces),
        row.error, part.warnings, fields, m_input->columns.width, m_format);
    m_places[row.index] = part.keep(static_cast<std::uint32_t>(row.part));
}

void WrittenRows::write(const NetworkInput& input, std::FILE* out) const {
    Table table(input, out);
    duct::appendHeader(table.buffer(), input.header, table.format());
    table.lineEnd();
    for (const Place& place : m_places) {
        // An untold row still gets its line end, so the output keeps one line per input row, in
        // order.
        if (place.length != unwritten)
            table.buffer().append(m_parts[place.part].blocks[place.block], place.start,
                                  place.length);
        table.lineEnd();
    }
    table.finish();
}

} // namespace velor::network
