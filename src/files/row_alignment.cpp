#include "files/row_alignment.h"

#include <algorithm>

namespace velor::files {
namespace {

// Past this many comparisons the rows between the equal beginning and end
// are paired in order instead: a table edited that much is written anew there.
constexpr std::size_t mostComparisons = std::size_t{1} << 22;

// The longest run of rows equal to records, in order, within the given
// stretches: pairs of a row and its record.
std::vector<std::pair<std::size_t, std::size_t>>
commonRows(std::size_t firstRow, std::size_t rows, std::size_t firstRecord, std::size_t records,
           const std::function<bool(std::size_t, std::size_t)>& same) {
    if (rows == 0 || records == 0 || rows * records > mostComparisons)
        return {};
    // longest[i][j]: the longest run over rows from i and records from j.
    std::vector<std::uint32_t> longest((rows + 1) * (records + 1), 0);
    const auto at = [&](std::size_t row, std::size_t record) -> std::uint32_t& {
        return longest[row * (records + 1) + record];
    };
    for (std::size_t row = rows; row-- > 0;)
        for (std::size_t record = records; record-- > 0;)
            at(row, record) = same(firstRow + row, firstRecord + record)
                                  ? at(row + 1, record + 1) + 1
                                  : std::max(at(row + 1, record), at(row, record + 1));
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    std::size_t row = 0;
    std::size_t record = 0;
    while (row < rows && record < records) {
        if (same(firstRow + row, firstRecord + record)) {
            pairs.emplace_back(firstRow + row++, firstRecord + record++);
        } else if (at(row + 1, record) >= at(row, record + 1)) {
            ++row;
        } else {
            ++record;
        }
    }
    return pairs;
}

} // namespace

std::vector<RowOrigin> alignRows(std::size_t rows, std::size_t records,
                                 const std::function<bool(std::size_t, std::size_t)>& same) {
    std::vector<RowOrigin> origins(rows);
    std::size_t head = 0;
    while (head < rows && head < records && same(head, head))
        ++head;
    std::size_t tail = 0;
    while (tail < rows - head && tail < records - head && same(rows - 1 - tail, records - 1 - tail))
        ++tail;
    std::vector<std::pair<std::size_t, std::size_t>> kept;
    for (std::size_t row = 0; row < head; ++row)
        kept.emplace_back(row, row);
    const std::vector<std::pair<std::size_t, std::size_t>> middle =
        commonRows(head, rows - head - tail, head, records - head - tail, same);
    kept.insert(kept.end(), middle.begin(), middle.end());
    for (std::size_t back = tail; back > 0; --back)
        kept.emplace_back(rows - back, records - back);
    // Between two kept rows, the others take the records between them in order.
    std::size_t nextRow = 0;
    std::size_t nextRecord = 0;
    const auto pairBetween = [&](std::size_t rowEnd, std::size_t recordEnd) {
        for (; nextRow < rowEnd && nextRecord < recordEnd; ++nextRow, ++nextRecord)
            origins[nextRow] = {static_cast<std::uint32_t>(nextRecord), false};
    };
    for (const auto& [row, record] : kept) {
        pairBetween(row, record);
        origins[row] = {static_cast<std::uint32_t>(record), true};
        nextRow = row + 1;
        nextRecord = record + 1;
    }
    pairBetween(rows, records);
    return origins;
}

} // namespace velor::files
