#include "network/section_losses.h"

#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "network/section_ducts.h"
#include "network/showable.h"
#include "network/split_work.h"
#include "network/tee_rows.h"
#include "route/carry_down.h"
#include "route/element.h"
#include "route/route_columns.h"
#include "route/row_error.h"
#include "route/row_outcome.h"

#include <iterator>

namespace velor::network {
namespace {

using route::Diagnostic;

bool isTransition(std::optional<route::Element> element) {
    return element && route::isTransition(*element);
}

// The section's velocity and Pд, whatever its rows.
void airOfSection(Section& section, const NetworkInput& input, const NetworkSettings& settings) {
    const std::optional<SectionSize> size = section.size();
    if (!section.flow || !size)
        return;
    try {
        section.velocity = route::velocityOf(*section.flow, size->area);
        section.dynamicPressure =
            route::dynamicPressureOf(airOf(section, input, settings), *section.velocity);
    } catch (const Failure& failure) {
        section.velocity.reset();
        section.fail(route::failureText(failure));
    }
}

// A row of the section as it was worked out, kept until the section's end
// tells whether the section stands.
struct RowWork {
    std::size_t index = none;
    long line = 0;
    std::optional<route::RowFigures> figures;
    std::string error;
    std::vector<std::string> warnings;
    std::optional<double> total;
};

class SectionRows {
public:
    // part: which of the threads working the rows out this one is.
    SectionRows(const NetworkInput& input, const NetworkSettings& settings, const TeeRows& tees,
                RowReports& reports, int part = 0)
        : m_input(input), m_settings(settings), m_reports(reports), m_tees(tees), m_part(part) {}

    void workOut(Section& section) {
        // What every row of the section takes unless it gives its own: the
        // section's flow, and the temperature its duct gives.
        SectionAir air{section.flow ? displayText(*section.flow) : std::string(), {}, {}};
        air.flowRead = numberOf(air.flow);
        if (section.ductRow != none)
            air.temperature = m_input.text(section.ductRow, route::inputColumnAt("temperature"));
        // The air is in the duct's section until a transition leads it into its size2.
        std::string airSection(section.sizeText);
        double total = 0;
        bool counted = true;
        bool teeSeen = false;
        m_rows.resize(std::max(m_rows.size(), section.rows.size()));
        for (std::size_t at = 0; at < section.rows.size(); ++at) {
            const std::size_t index = section.rows[at];
            RowWork& work = m_rows[at];
            work.index = index;
            work.line = m_input.rows.line(index);
            work.figures.reset();
            work.error.clear();
            work.warnings.clear();
            work.total.reset();
            const std::optional<route::Element> element =
                route::elementNamed(m_input.text(index, route::inputColumnAt("element")));
            const bool tee =
                element == route::Element::TeePass || element == route::Element::TeeBranch;
            try {
                route::checkRowFields(m_input.rows.fields(index, m_fields), m_input.columns.width,
                                      m_input.rows.cut(index));
                if (tee && teeSeen)
                    throw route::RowError("второй тройник в участке: у участка тройник один");
                teeSeen = teeSeen || tee;
                if (tee)
                    work.figures = m_tees.workOut(section, index, *element, work.warnings);
                else
                    work.figures = rowFigures(index == section.ductRow, element, section.sizeText,
                                              air, airSection);
            } catch (const route::RowError& failure) {
                work.error = failure.what();
            } catch (const Failure& failure) {
                work.error = route::failureText(failure);
            }
            if (!work.error.empty()) {
                work.figures.reset();
                section.fail("строка " + std::to_string(work.line) + ": " + work.error);
                continue;
            }
            route::RowFigures& figures = *work.figures;
            work.warnings.insert(work.warnings.end(), figures.warnings.begin(),
                                 figures.warnings.end());
            if (index == section.ductRow) {
                section.frictionFactor = figures.frictionFactor;
                section.friction = figures.friction;
                section.frictionLoss = figures.loss;
            }
            if (!figures.loss) {
                counted = false;
                work.warnings.push_back(route::lossNotCounted(figures.lossNeeds));
            } else {
                total += *figures.loss;
                work.total = total;
            }
            if (!rowShowable(figures, work.total)) {
                work.figures.reset();
                work.error = tooLarge;
            }
            if (isTransition(element))
                airSection = m_input.text(index, route::inputColumnAt("size2"));
        }
        if (!counted)
            section.warn("потери некоторых строк не посчитаны: в сумме их нет");
        if (!section.failed())
            section.loss = total;
        tell(section);
    }

    // The rows without a section.
    void fail(std::size_t index) {
        RowWork work;
        work.index = index;
        work.line = m_input.rows.line(index);
        work.error = "не задан участок (столбец section)";
        tellOf(work, {});
    }

private:
    struct SectionAir {
        std::string flow;
        std::string_view temperature;
        std::optional<double> flowRead; // flow read once for all the section's rows
    };

    // Its rows' diagnostics and warnings, and each row to the listener.
    void tell(Section& section) {
        // Its rows' figures stand, but the section's do not: say so on them.
        const std::string sectionFailed = section.failed() ? "участок " + quoted(section.name) +
                                                                 " не рассчитан: " + section.error()
                                                           : std::string();
        for (std::size_t at = 0; at < section.rows.size(); ++at) {
            const RowWork& work = m_rows[at];
            for (const std::string& warning : work.warnings)
                section.warnOfRow("строка " + std::to_string(work.line) + ": " + warning);
            tellOf(work, work.error.empty() ? std::string_view(sectionFailed) : std::string_view());
        }
    }

    void tellOf(const RowWork& work, std::string_view sectionFailed) {
        for (const std::string& warning : work.warnings)
            m_reports.diagnostics.push_back({work.line, Diagnostic::Kind::Warning, warning});
        if (!work.error.empty()) {
            ++m_reports.failed;
            m_reports.diagnostics.push_back({work.line, Diagnostic::Kind::RowFailed, work.error});
        } else if (work.figures && !work.figures->loss) {
            ++m_reports.notCounted;
        }
        if (m_reports.listener)
            m_reports.listener->row({work.index, work.figures ? &*work.figures : nullptr,
                                     work.error, &work.warnings, sectionFailed, work.total,
                                     m_part});
    }

    // A row as a route row, with the section's flow and temperature; the duct
    // with the size given or chosen; a fitting without a size takes the air's
    // section as a route row takes the one above it.
    route::RowFigures rowFigures(bool isDuct, std::optional<route::Element> element,
                                 std::string_view ductSize, const SectionAir& air,
                                 const std::string& airSection) const {
        route::RowTexts texts = route::rowTextsOf(m_fields, m_input.columns);
        if (!air.flow.empty()) {
            texts.flow = air.flow;
            texts.flowRead = air.flowRead;
        }
        if (texts.temperature.empty())
            texts.temperature = air.temperature;
        if (isDuct && !ductSize.empty())
            texts.size = ductSize;
        else if (!isDuct && !isTransition(element))
            texts.carriedSize = airSection;
        return route::workOut(texts, m_settings.route);
    }

    const NetworkInput& m_input;
    const NetworkSettings& m_settings;
    RowReports& m_reports;
    const TeeRows& m_tees;
    int m_part;
    std::vector<RowWork> m_rows;            // the section's, reused
    std::vector<std::string_view> m_fields; // the row's, reused
};

} // namespace

void workOutSections(std::vector<Section>& sections, const NetworkInput& input,
                     std::span<const std::size_t> unplaced, const NetworkSettings& settings,
                     RowReports& reports) {
    splitInTwo(sections.size(), [&](int, std::size_t first, std::size_t last) {
        for (std::size_t at = first; at < last; ++at)
            airOfSection(sections[at], input, settings);
    });
    const TeeRows tees(sections, input, settings);
    SectionRows rows(input, settings, tees, reports);
    for (const std::size_t index : unplaced)
        rows.fail(index);
    if (reports.listener && !reports.listener->toldFromTwoThreads()) {
        for (Section& section : sections)
            rows.workOut(section);
    } else {
        // A section's rows change none but their own section: the halves are
        // worked out on two threads, each with its reports, and their reports
        // joined in order.
        RowReports halves[2];
        halves[0].listener = halves[1].listener = reports.listener;
        splitInTwo(sections.size(), [&](int part, std::size_t first, std::size_t last) {
            SectionRows half(input, settings, tees, halves[part], part);
            for (std::size_t at = first; at < last; ++at)
                half.workOut(sections[at]);
        });
        for (RowReports& half : halves) {
            reports.diagnostics.insert(reports.diagnostics.end(),
                                       std::make_move_iterator(half.diagnostics.begin()),
                                       std::make_move_iterator(half.diagnostics.end()));
            reports.failed += half.failed;
            reports.notCounted += half.notCounted;
        }
    }
    warnOfBranchesWithoutTees(sections);
}

} // namespace velor::network
