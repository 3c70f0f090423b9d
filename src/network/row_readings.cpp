/*
 * Caches what the network reads of each row, its element, flow and size, and reads again only the
 * rows that changed. Edits, insertions and removals are reported as they happen, and the marks of
 * edited rows shift with the rows. update reads the edited rows again, then reads the new rows on
 * two threads. Every reading gets a fresh stamp, so an equal stamp means unchanged text. A change
 * in the columns' places drops every reading.
 */
#include "network/row_readings.h"

#include "duct/row.h"
#include "duct/row_error.h"
#include "lookup/failures.h"
#include "network/network_input.h"
#include "network/section_ducts.h"
#include "network/split_work.h"

#include <algorithm>

namespace velor::network {

SizeReading sizeReadingOf(std::string_view text) {
    if (isAutoSize(text))
        return {SizeReading::Kind::Auto, {}, {}};
    if (text.empty())
        return {};
    // Both kinds of error become Unreadable with their message, so a bad size never throws out of
    // a reading.
    try {
        return {SizeReading::Kind::Given, sectionSizeOf(duct::ductSizeOf(text, "size")), {}};
    } catch (const duct::RowError& error) {
        return {SizeReading::Kind::Unreadable, {}, error.what()};
    } catch (const Failure& failure) {
        return {SizeReading::Kind::Unreadable, {}, duct::failureText(failure)};
    }
}

void RowReadings::edited(std::size_t row) {
    if (row < m_rows.size())
        m_edited.push_back(row);
}

void RowReadings::inserted(std::size_t before) {
    if (before > m_rows.size())
        return;
    // The new reading is a default one with stamp 0, and it is marked edited so that the next
    // update reads it; edit marks at or after before move down one.
    m_rows.emplace(m_rows.begin() + static_cast<std::ptrdiff_t>(before));
    for (std::size_t& row : m_edited)
        row += row >= before ? 1 : 0;
    m_edited.push_back(before);
}

void RowReadings::removed(std::size_t row) {
    if (row >= m_rows.size())
        return;
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(row));
    // The removed row's edit marks go, and those after it move up one.
    std::erase(m_edited, row);
    for (std::size_t& edited : m_edited)
        edited -= edited > row ? 1 : 0;
}

RowReadings::Reading RowReadings::readingOf(const NetworkInput& input, std::size_t row,
                                            std::uint64_t stamp) {
    Reading reading;
    reading.stamp = stamp;
    reading.element = input.elementRead(row);
    if (const std::optional<double> flow = input.flowRead(row)) {
        reading.hasFlow = true;
        reading.flow = *flow;
    }
    SizeReading size = input.sizeRead(row);
    reading.sizeKind = size.kind;
    reading.size = size.size;
    if (!size.error.empty())
        reading.sizeError = std::make_unique<std::string>(std::move(size.error));
    return reading;
}

void RowReadings::update(const NetworkInput& input) {
    // Where the columns stand elsewhere, every kept reading is dropped, so every row is read again
    // under new stamps.
    if (m_places != input.columns.place) {
        m_rows.clear();
        m_places = input.columns.place;
    }
    for (const std::size_t row : m_edited)
        if (row < m_rows.size())
            m_rows[row] = readingOf(input, row, ++m_stamps);
    m_edited.clear();
    // Rows not read yet, all of them the first time: the halves read on two
    // threads, each row stamped after the last stamp given by its place.
    const std::size_t read = std::min(m_rows.size(), input.rows.size());
    m_rows.resize(input.rows.size());
    const std::uint64_t stamped = m_stamps;
    // Example: m_stamps 10, three rows kept, five in the input: rows 3 and 4 get stamps 11 and 12,
    // and m_stamps becomes 12. A stamp depends only on its row, so how the rows are split between
    // threads changes nothing.
    splitInTwo(m_rows.size() - read, [&](int, std::size_t first, std::size_t last) {
        for (std::size_t row = read + first; row < read + last; ++row)
            m_rows[row] = readingOf(input, row, stamped + 1 + (row - read));
    });
    m_stamps += m_rows.size() - read;
}

SizeReading RowReadings::size(std::size_t row) const {
    const Reading& reading = m_rows[row];
    // sizeError is held only for an unreadable size; a null pointer gives an empty text.
    return {reading.sizeKind, reading.size, reading.sizeError ? *reading.sizeError : std::string()};
}

} // namespace velor::network
