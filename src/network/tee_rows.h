#pragma once

#include "duct/element.h"
#include "network/network_input.h"
#include "network/network_model.h"
#include "network/network_settings.h"

#include <string>
#include <vector>

// A tee's row stands in the section on one side of a branch point, the
// combined section c its parent. Its coefficient comes from the flows and
// areas around it, referred to c's velocity: its loss is K·Pд of c, and its
// ζ = K·(w_c/w)² that of its own section.

namespace velor::network {

class TeeRows {
public:
    // failedBefore: whether each section had failed before any rows were
    // worked out; its rows, on the other thread, may fail it while a tee
    // beside it reads it.
    TeeRows(const std::vector<Section>& sections, const NetworkInput& input,
            const NetworkSettings& settings, const std::vector<bool>& failedBefore);

    // Made before any section's rows are worked out. Throws duct::RowError
    // for a tee that cannot stand where it does. told: whether the row's
    // figures are told to anyone, who reads its coefficient in words.
    duct::RowFigures workOut(const Section& section, std::size_t row, duct::Element tee,
                             std::vector<std::string>& warnings, bool told) const;

private:
    // The angle of the branch's tee as its tee-branch row gives it; empty
    // for 90°, or where it has none.
    std::string_view angleTextOf(const Section& branch) const;

    // Pд of a section with its flow and size known.
    double dynamicPressureOf(const Section& section) const;

    const std::vector<Section>& m_sections;
    const NetworkInput& m_input;
    const NetworkSettings& m_settings;
    std::vector<int> m_passages; // tee-pass rows among each section's children
    const std::vector<bool>& m_failedBefore;
};

// A branch point none of whose children has a tee row, or a child of one
// without its tee: their losses are missing.
void warnOfBranchesWithoutTees(std::vector<Section>& sections);

// A passage whose area differs from its combined section's by more than a
// tenth, with no transition of its own: the passage's formulas take the two
// as one, and the narrowing (or widening) costs nothing in them.
void warnOfPassagesOfAnotherSize(std::vector<Section>& sections, const NetworkInput& input);

} // namespace velor::network
