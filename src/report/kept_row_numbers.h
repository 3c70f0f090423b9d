#pragma once

#include "network/network_run.h"
#include "report/row_numbers.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velor::report {

// Every row's figures as the network is worked out, kept to be written in the
// file's order: its numbers, and its error and warnings where it has them. A
// network with more rows than a sheet holds keeps none: it is refused.
class KeptRowNumbers : public network::RowListener {
public:
    struct Notes {
        std::string error;
        std::string warnings; // joined
    };

    void start(const network::NetworkInput& input) override;
    void row(const network::WorkedRow& row) override;

    std::size_t size() const { return m_numbers.size(); }
    const RowNumbers& numbers(std::size_t row) const { return m_numbers[row]; }
    const Notes& notes(std::size_t row) const;
    // The size the row was worked out in where it gave none or "auto"; empty
    // where it is the row's own.
    std::string_view takenSize(std::size_t row) const;

private:
    std::vector<RowNumbers> m_numbers;
    std::unordered_map<std::size_t, Notes> m_notes;
    std::unordered_map<std::size_t, std::string> m_takenSizes;
};

} // namespace velor::report
