#pragma once

#include "network/network_input.h"
#include "network/network_model.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Each row's figures as the last computation told them, kept as numbers and
// turned into texts only when a cell is shown: a table of 10⁴ sections shows
// a screenful of them at a time.

namespace velor::network_window {

// The computed columns after the file's own, in their order.
enum class RowFigure {
    Coefficient,
    Velocity,
    DynamicPressure,
    FrictionFactor,
    Friction,
    Loss,
    Total
};
inline constexpr std::size_t rowFigureCount = 7;

class RowResults : public network::RowListener {
public:
    // Rows told from the two threads the sections are worked out on write
    // each its own row, and their notes and counts into their part's.
    bool toldFromTwoThreads() const override { return true; }
    void start(const network::NetworkInput& input) override;
    void row(const network::WorkedRow& row) override;
    // Nothing was worked out: the rows are no network.
    void clear();

    // As velor-calc's --rows writes it, with the decimal comma; empty for none.
    std::string figureText(std::size_t row, RowFigure figure) const;
    // The row's loss down to it within its section, as shown; nothing where
    // it has none.
    std::optional<double> shownTotal(std::size_t row) const;
    // The row's error, and its warnings joined, in velor-calc's words.
    std::string_view error(std::size_t row) const;
    std::string_view warnings(std::size_t row) const;
    // The size chosen for a row that leaves it to the program ("auto"), or
    // carries its section's down; empty where the row's own stands.
    std::string_view takenSize(std::size_t row) const;

    std::size_t failedRows() const { return m_parts[0].failed + m_parts[1].failed; }
    std::size_t warnedRows() const { return m_parts[0].warned + m_parts[1].warned; }

private:
    // Kept from one computation to the next, and written over as rows are
    // told: a row's texts are its own, and mostly short enough to need no
    // allocation.
    struct Figures {
        std::uint32_t computation = 0; // which told it; figures of another are none
        bool worked = false;
        std::string coefficient; // as the fitting gives it
        std::array<std::optional<double>, rowFigureCount - 1> measured;
        std::string takenSize;
    };
    const Figures* toldNow(std::size_t row) const;
    struct Notes {
        std::string error;
        std::string warnings;
    };

    // What one thread tells besides its rows' figures.
    struct Part {
        std::unordered_map<std::size_t, Notes> notes;
        std::size_t failed = 0;
        std::size_t warned = 0;
    };
    const Notes* notesOf(std::size_t row) const;

    std::vector<Figures> m_rows;
    Part m_parts[2];
    std::uint32_t m_computation = 0;
};

} // namespace velor::network_window
