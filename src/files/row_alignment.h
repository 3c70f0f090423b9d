#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Which record of a file each row of an edited table stands for, so that what
// the user did not touch is written back as the file had it: rows equal to
// records, in order, are kept as they are (the most of them there may be);
// a row between two kept ones takes the place of a record between the same
// two, as an edited row; what is left over was added or removed.

namespace velor::files {

inline constexpr std::uint32_t noRecord = static_cast<std::uint32_t>(-1);

struct RowOrigin {
    std::uint32_t record = noRecord; // noRecord: a row added
    bool unchanged = false;          // equal to its record
};

// same(row, record): whether the row says what the record says. The records a
// row stands for come in the rows' order.
std::vector<RowOrigin> alignRows(std::size_t rows, std::size_t records,
                                 const std::function<bool(std::size_t, std::size_t)>& same);

} // namespace velor::files
