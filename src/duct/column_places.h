#pragma once

#include "duct/columns.h"
#include "text/spaces.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velor::duct {

// Where each input column stands in the header; absent when it is not there,
// which no field of a row is, not even one beyond the header's.
struct ColumnPlaces {
    static constexpr std::size_t absent = static_cast<std::size_t>(-1);
    std::array<std::size_t, std::size(inputColumns)> place{};
    std::size_t width = 0;           // the header's field count
    std::vector<std::string> header; // its names as the file wrote them

    bool has(std::size_t input) const { return place[input] != absent; }

    // An input column's name as the file wrote it ("Длина, м"), for messages
    // to speak the file's words; empty when the column is not there.
    std::string_view writtenName(std::size_t input) const {
        const std::size_t at = place[input];
        return at < header.size() ? text::withoutSpacesAround(header[at]) : std::string_view{};
    }

    // The row's text of an input column; empty when the header or the row lacks it.
    template <typename Text>
    std::string_view of(std::span<const Text> fields, std::size_t input) const {
        const std::size_t at = place[input];
        return at < fields.size() ? std::string_view(fields[at]) : std::string_view{};
    }
};

} // namespace velor::duct
