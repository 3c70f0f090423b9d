#pragma once

#include "duct/columns.h"
#include "duct/element.h"
#include "network/network_model.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the network reads of every row at every computation, typed: its
// element, its flow, its duct's size. A window computes its network again
// at each keystroke, and a keystroke changes one row: a model keeps what
// each row said, and reads again only the rows edited since.

namespace velor::network {

struct NetworkInput;

// A size column's text as a section's duct takes it.
struct SizeReading {
    enum class Kind : std::uint8_t {
        None,       // empty
        Auto,       // left to the program to choose
        Given,      // size holds it
        Unreadable, // error says why: its section fails with it
    };
    Kind kind = Kind::None;
    SectionSize size;
    std::string error;
};

SizeReading sizeReadingOf(std::string_view text);

class RowReadings {
public:
    // A row's cell changed, a row added at before (the rows from it moving
    // down), a row removed: the readings follow the rows.
    void edited(std::size_t row);
    void inserted(std::size_t before);
    void removed(std::size_t row);

    // The rows edited since, and any not read yet, read; its columns placed.
    // All of them again where the columns stand elsewhere.
    void update(const NetworkInput& input);

    // Those of a row, once updated.
    std::optional<duct::Element> element(std::size_t row) const { return m_rows[row].element; }
    std::optional<double> flow(std::size_t row) const {
        const Reading& reading = m_rows[row];
        return reading.hasFlow ? std::optional<double>(reading.flow) : std::nullopt;
    }
    SizeReading size(std::size_t row) const;
    // A number the row's reading has alone: a row read again, its text
    // edited, has another. Rows of equal stamps have equal texts.
    std::uint64_t stamp(std::size_t row) const { return m_rows[row].stamp; }

private:
    struct Reading {
        std::uint64_t stamp = 0;
        double flow = 0;
        SectionSize size;
        std::unique_ptr<std::string> sizeError;
        std::optional<duct::Element> element;
        SizeReading::Kind sizeKind = SizeReading::Kind::None;
        bool hasFlow = false;
    };

    static Reading readingOf(const NetworkInput& input, std::size_t row, std::uint64_t stamp);

    std::vector<Reading> m_rows;       // of the first rows, as many as it holds
    std::vector<std::size_t> m_edited; // among them, to be read again
    std::array<std::size_t, std::size(duct::inputColumns)> m_places{};
    std::uint64_t m_stamps = 0; // given so far
};

} // namespace velor::network
