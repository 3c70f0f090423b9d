#pragma once

#include "duct/element.h"
#include "duct/row.h"
#include "network/network_input.h"
#include "network/network_model.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

// Published tee and wye tables give ζ referred to the combined section's
// velocity, not to the branch's. An `other` row's zeta_section names the
// section whose velocity (its flow in its size) its typed ζ is referred to:
// its loss is ζ·Pд of that section, and its coefficient the ζ referred to
// its own section, as a tee's is.

namespace velor::network {

class ReferredZeta {
public:
    // The sections by name, kept only for a file with the column.
    // failedBefore: as TeeRows takes it.
    ReferredZeta(const std::vector<Section>& sections, const NetworkInput& input,
                 const std::vector<bool>& failedBefore);

    // The section a row's ζ is referred to, its dynamic pressure known.
    // Throws duct::RowError for a row that is no `other` or a name of no
    // section, FailureFollows for a section named that failed.
    const Section& sectionNamed(std::string_view named, std::optional<duct::Element> element) const;

    // figures, worked out with the row's ζ as its own, referred to the
    // section's velocity instead.
    static void referTo(const Section& section, std::string_view zeta, duct::RowFigures& figures);

private:
    const std::vector<Section>& m_sections;
    std::unordered_map<std::string_view, std::size_t> m_byName;
    const std::vector<bool>& m_failedBefore;
};

} // namespace velor::network
