/*
 * Resolves an `other` row's zeta_section to a section, then rewrites the row's loss as its typed ζ
 * times that section's dynamic pressure. The constructor indexes the sections by name, and only
 * when the input has the column. sectionNamed checks the row's element, the name and the section's
 * dynamic pressure before referTo recomputes the loss and the coefficient.
 */
#include "network/referred_zeta.h"

#include "duct/row_error.h"
#include "lookup/checked_arithmetic.h"
#include "lookup/number_text.h"
#include "text/with_comma.h"

namespace velor::network {

ReferredZeta::ReferredZeta(const std::vector<Section>& sections, const NetworkInput& input,
                           const std::vector<bool>& failedBefore)
    : m_sections(sections), m_failedBefore(failedBefore) {
    // Without the column the map stays empty.
    if (!input.columns.has(duct::inputColumnAt("zeta_section")))
        return;
    m_byName.reserve(sections.size());
    // The keys view the names held in sections. For a duplicate name, emplace keeps the first
    // section.
    for (std::size_t at = 0; at < sections.size(); ++at)
        m_byName.emplace(sections[at].name, at);
}

const Section& ReferredZeta::sectionNamed(std::string_view named,
                                          std::optional<duct::Element> element) const {
    const std::string column = "zeta_section «" + std::string(named) + "»";
    if (element != duct::Element::Other)
        throw duct::RowError(column + ": задаётся только у other, местного сопротивления с "
                                      "заданным zeta");
    const auto found = m_byName.find(named);
    if (found == m_byName.end())
        throw duct::RowError(column + ": в сети нет такого участка");
    const Section& section = m_sections[found->second];
    // A section with no dynamic pressure that failed earlier throws FailureFollows, so the error
    // follows that failure; otherwise the row itself is at fault.
    if (!section.dynamicPressure) {
        if (m_failedBefore[found->second])
            throw FailureFollows("ζ не отнести к скорости участка " + quoted(named) +
                                 ": он не рассчитан");
        throw duct::RowError("ζ не отнести к скорости участка " + quoted(named) +
                             ": не известны его расход или сечение");
    }
    return section;
}

void ReferredZeta::referTo(const Section& section, std::string_view zeta,
                           duct::RowFigures& figures) {
    // The product is taken in long double before storedAsDouble. The coefficient is the loss over
    // the row's own dynamic pressure, and it is left as it was where that pressure is missing or
    // not positive.
    figures.loss = storedAsDouble(static_cast<long double>(parseNumber(text::WithComma(zeta))) *
                                  *section.dynamicPressure);
    if (figures.dynamicPressure && *figures.dynamicPressure > 0)
        figures.fitting.coefficient =
            duct::coefficientOfLoss(*figures.loss, *figures.dynamicPressure);
}

} // namespace velor::network
