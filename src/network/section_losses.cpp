#include "network/section_losses.h"

#include "duct/carry_down.h"
#include "duct/column_in_message.h"
#include "duct/columns.h"
#include "duct/element.h"
#include "duct/row_checks.h"
#include "duct/row_error.h"
#include "duct/row_outcome.h"
#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "network/flows.h"
#include "network/referred_zeta.h"
#include "network/section_ducts.h"
#include "network/showable.h"
#include "network/split_work.h"
#include "network/tee_rows.h"
#include "text/with_comma.h"

#include <algorithm>
#include <iterator>

namespace velor::network {
namespace {

using table::Diagnostic;

// The section's Pд (and so its velocity), whatever its rows.
void airOfSection(Section& section, const NetworkInput& input, const NetworkSettings& settings) {
    const std::optional<SectionSize> size = section.size();
    if (!section.flow || !size)
        return;
    try {
        section.dynamicPressure =
            duct::dynamicPressureOf(airOf(section, input, settings), section.velocityOfFlow());
    } catch (const Failure& failure) {
        section.fail(duct::failureText(failure));
    }
}

class SectionRows {
public:
    // part: which of the threads working the rows out this one is.
    SectionRows(const NetworkInput& input, const NetworkSettings& settings, const TeeRows& tees,
                const ReferredZeta& referred, RowReports& reports, int part = 0)
        : m_input(input), m_settings(settings), m_reports(reports), m_tees(tees),
          m_referred(referred), m_part(part) {}

    // kept: what its rows gave the last time, and whether it is given the same now.
    void workOut(Section& section, KeptSectionRows::Kept* kept) {
        if (kept && kept->unchanged) {
            section.frictionFactor = kept->frictionFactor;
            section.friction = kept->friction;
            section.frictionLoss = kept->frictionLoss;
            section.loss = kept->loss;
            section.errorToldElsewhere = kept->errorToldElsewhere;
            section.setNotes(kept->notes.get());
            if (kept->rowsQuiet && !m_reports.listener)
                return;
            for (std::size_t at = 0; at < section.rows.size(); ++at)
                kept->rows[at].index = section.rows[at];
            return tell(section, kept->rows);
        }
        // The rows' figures in words only for whoever reads them.
        workOut(section, m_reports.listener || kept);
        const std::span<RowWork> worked = std::span(m_rows).first(section.rows.size());
        if (kept) {
            // Moved, not copied: the next section's rows are worked out afresh.
            kept->rows.assign(std::make_move_iterator(worked.begin()),
                              std::make_move_iterator(worked.end()));
            kept->rowsQuiet =
                std::all_of(kept->rows.begin(), kept->rows.end(), [](const RowWork& work) {
                    return work.warnings.empty() && work.error.empty() && work.figures &&
                           work.figures->loss;
                });
            kept->frictionFactor = section.frictionFactor;
            kept->friction = section.friction;
            kept->frictionLoss = section.frictionLoss;
            kept->loss = section.loss;
            kept->errorToldElsewhere = section.errorToldElsewhere;
            kept->notes.set(section.allNotes());
            kept->resultsKept = true;
        }
        tell(section, kept ? std::span<const RowWork>(kept->rows) : worked);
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
    // The rows worked out into m_rows, and what they change of the section;
    // told: whether the rows' figures are told or kept, to be told later.
    void workOut(Section& section, bool told) {
        // What every row of the section takes unless it gives its own: the
        // section's flow, and the temperature its duct gives.
        // The flow is taken as the number worked out; its text is only for
        // the warning of a flow too small, and made only for one.
        SectionAir air{section.flow && duct::flowTooSmall(*section.flow)
                           ? displayText(*section.flow)
                           : std::string(),
                       {},
                       section.flow};
        if (section.ductRow != none)
            air.temperature = m_input.text(section.ductRow, duct::inputColumnAt("temperature"));
        // The air is in the duct's section, wherever the duct's row stands,
        // until a transition leads it into another.
        std::string_view airSection = section.sizeText();
        double total = 0;
        bool counted = true;
        bool teeSeen = false;
        bool ductSeen = false;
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
            work.follows = false;
            work.takenSize.clear();
            // The row's fields, read once for all that follows.
            const std::span<const std::string_view> fields = m_input.rows.fields(index, m_fields);
            const auto field = [&](std::size_t input) { return m_input.columns.of(fields, input); };
            const std::optional<duct::Element> element =
                duct::elementNamed(field(duct::inputColumnAt("element")));
            const bool tee =
                element == duct::Element::TeePass || element == duct::Element::TeeBranch;
            const bool duct = element == duct::Element::Duct;
            std::string_view size = field(duct::inputColumnAt("size"));
            if (duct)
                size = section.sizeText(); // as given or chosen: one for all its rows
            else if (size.empty() && element && duct::takesTheSectionAbove(*element))
                size = airSection;
            if (size != field(duct::inputColumnAt("size")))
                work.takenSize = size;
            try {
                duct::checkRowFields(fields, m_input.columns.width, m_input.rows.cut(index));
                if (tee && teeSeen)
                    throw duct::RowError("второй тройник в участке: у участка тройник один");
                teeSeen = teeSeen || tee;
                if (tee)
                    work.figures = m_tees.workOut(section, index, *element, work.warnings, told);
                else
                    work.figures = rowFigures(fields, section, element, size, air, airSection);
            } catch (const FailureFollows& failure) {
                work.error = failure.what();
                work.follows = true;
            } catch (const duct::RowError& failure) {
                work.error = duct::inFileWords(failure.what(), m_input.columns);
            } catch (const Failure& failure) {
                work.error = duct::failureText(failure);
            }
            if (!work.error.empty()) {
                work.figures.reset();
                // A row that fails with its section's own error (a duct row
                // whose size could not be settled) tells it for the section.
                if (work.error == section.error())
                    section.errorToldElsewhere = true;
                section.failAfter("строка " + std::to_string(work.line) + ": " + work.error);
                continue;
            }
            duct::RowFigures& figures = *work.figures;
            for (std::string& warning : figures.warnings)
                work.warnings.push_back(duct::inFileWords(std::move(warning), m_input.columns));
            figures.warnings.clear(); // the row's are work.warnings
            if (duct) {
                // A duct in several rows: one size, one λ and R, their R·l summed.
                if (!ductSeen) {
                    section.frictionFactor = figures.frictionFactor;
                    section.friction = figures.friction;
                }
                section.frictionLoss = section.frictionLoss.value_or(0) + figures.loss.value_or(0);
                ductSeen = true;
            }
            if (!figures.loss) {
                counted = false;
                work.warnings.push_back(duct::lossNotCounted(figures.lossNeeds));
            } else {
                total += *figures.loss;
                work.total = total;
            }
            if (!rowShowable(figures, work.total)) {
                work.figures.reset();
                work.error = tooLarge;
            }
            airSection = duct::sectionAfter(element, size, field(duct::inputColumnAt("size2")));
        }
        if (!counted)
            section.warn("потери некоторых строк не посчитаны: в сумме их нет");
        if (!section.failed())
            section.loss = total;
    }

private:
    struct SectionAir {
        std::string flow;
        std::string_view temperature;
        std::optional<double> flowRead; // the section's flow, for its rows without their own
    };

    // Its rows' diagnostics and warnings, and each row to the listener.
    void tell(Section& section, std::span<const RowWork> rows) {
        // Its rows' figures stand, but the section's do not: say so on them.
        const std::string sectionFailed = section.failed() ? "участок " + quoted(section.name) +
                                                                 " не рассчитан: " + section.error()
                                                           : std::string();
        for (std::size_t at = 0; at < section.rows.size(); ++at) {
            const RowWork& work = rows[at];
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
            if (!work.follows)
                m_reports.diagnostics.push_back(
                    {work.line, Diagnostic::Kind::RowFailed, work.error});
        } else if (work.figures && !work.figures->loss) {
            ++m_reports.notCounted;
        }
        if (m_reports.listener)
            m_reports.listener->row({work.index, work.figures ? &*work.figures : nullptr,
                                     work.error, &work.warnings, sectionFailed, work.total, m_part,
                                     work.takenSize});
    }

    // A row as a route row, with the section's flow and temperature, in the
    // size it is worked out in: the duct's as given or chosen, a fitting's
    // own or the air's section it takes.
    duct::RowFigures rowFigures(std::span<const std::string_view> fields, const Section& section,
                                std::optional<duct::Element> element, std::string_view size,
                                const SectionAir& air, std::string_view airSection) const {
        // The row's own fields only: the reused room beyond them holds a
        // longer row's before it.
        duct::RowTexts texts = duct::rowTextsOf(fields, m_input.columns);
        texts.elementRead = element;
        if (!texts.flow.empty())
            checkOwnFlow(texts);
        else if (air.flowRead) {
            texts.flow = air.flow;
            texts.flowRead = air.flowRead;
        } else if (section.failed() && section.errorToldElsewhere) {
            // No flow for another section's failure, which says so itself.
            throw FailureFollows(section.error());
        }
        if (texts.temperature.empty())
            texts.temperature = air.temperature;
        if (element == duct::Element::Duct) {
            // Why no size could be chosen: the section's own reason, or one
            // that follows from another's failure.
            if (size.empty() && isAutoSize(texts.size) && section.failed()) {
                if (section.errorToldElsewhere)
                    throw FailureFollows(section.error());
                throw duct::RowError(section.error());
            }
            if (!size.empty())
                texts.size = size;
        } else if (!texts.size.empty()) {
            checkInTheSection(section, element, texts.size, airSection);
        } else {
            texts.carriedSize = size;
        }
        if (texts.zetaSection.empty())
            return duct::workOut(texts, m_settings.duct);
        const Section& referredTo = m_referred.sectionNamed(texts.zetaSection, element);
        texts.zetaSection = {}; // the route's own rows know no other section
        duct::RowFigures figures = duct::workOut(texts, m_settings.duct);
        ReferredZeta::referTo(referredTo, texts.zeta, figures);
        return figures;
    }

    // A row's own flow, besides the section's: not a flow that none of the
    // sums can take.
    static void checkOwnFlow(duct::RowTexts& texts) {
        const std::optional<double> flow = duct::numberIn(texts.flow, "flow", "расход в м³/ч");
        if (const std::optional<std::string> refused = flowRefused(*flow, texts.flow))
            throw duct::RowError(*refused);
        texts.flowRead = flow;
    }

    // A fitting that gives its own size stands in its section's: a bend of
    // 315 in a section of 250 is worked out in neither.
    static void checkInTheSection(const Section& section, std::optional<duct::Element> element,
                                  std::string_view own, std::string_view airSection) {
        if (!element || duct::isTransition(*element) || airSection.empty() ||
            sameSize(own, airSection))
            return;
        throw duct::RowError("size «" + std::string(own) + "», а сечение участка " +
                             quoted(section.name) + " здесь — " + std::string(airSection) +
                             ": фасонная часть стоит в сечении участка; уберите size или "
                             "выделите её в отдельный участок");
    }

    const NetworkInput& m_input;
    const NetworkSettings& m_settings;
    RowReports& m_reports;
    const TeeRows& m_tees;
    const ReferredZeta& m_referred;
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
    // What the sections beside a row are before any rows fail them.
    std::vector<bool> failedBefore(sections.size());
    for (std::size_t at = 0; at < sections.size(); ++at)
        failedBefore[at] = sections[at].failed();
    const TeeRows tees(sections, input, settings, failedBefore);
    const ReferredZeta referred(sections, input, failedBefore);
    SectionRows rows(input, settings, tees, referred, reports);
    for (const std::size_t index : unplaced)
        rows.fail(index);
    // A row referring its ζ to another section reads that one too: such
    // networks are worked out whole each time.
    if (input.columns.has(duct::inputColumnAt("zeta_section")))
        reports.kept = nullptr;
    // Kept rows are told from edited ones by what the model read of them.
    if (!input.readings)
        reports.kept = nullptr;
    const std::vector<KeptSectionRows::Kept*> kept =
        reports.kept ? reports.kept->start(sections, input, *input.readings)
                     : std::vector<KeptSectionRows::Kept*>();
    const auto keptOf = [&kept](std::size_t at) { return kept.empty() ? nullptr : kept[at]; };
    if (reports.listener && !reports.listener->toldFromTwoThreads()) {
        for (std::size_t at = 0; at < sections.size(); ++at)
            rows.workOut(sections[at], keptOf(at));
    } else {
        // A section's rows change none but their own section: the halves are
        // worked out on two threads, each with its reports, and their reports
        // joined in order.
        RowReports halves[2];
        halves[0].listener = halves[1].listener = reports.listener;
        splitInTwo(sections.size(), [&](int part, std::size_t first, std::size_t last) {
            SectionRows half(input, settings, tees, referred, halves[part], part);
            for (std::size_t at = first; at < last; ++at)
                half.workOut(sections[at], keptOf(at));
        });
        for (RowReports& half : halves) {
            reports.diagnostics.insert(reports.diagnostics.end(),
                                       std::make_move_iterator(half.diagnostics.begin()),
                                       std::make_move_iterator(half.diagnostics.end()));
            reports.failed += half.failed;
            reports.notCounted += half.notCounted;
        }
    }
    if (reports.kept)
        reports.kept->finish();
    warnOfBranchesWithoutTees(sections);
    warnOfPassagesOfAnotherSize(sections, input);
}

} // namespace velor::network
