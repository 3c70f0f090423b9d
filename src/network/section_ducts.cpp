/*
 * Settles each section's duct: its size, its length and the air in it. The size comes from the
 * section's sizing row, the first duct row that gives one. A size text already read in the same
 * thread's part is reused from KnownSizes; a given size is registered there; "auto" picks the
 * smallest standard size whose velocity stays within vmax or the settings' limit. Problems are
 * recorded on the section with fail rather than thrown. takeDucts works the two halves of the
 * sections on two threads, and each thread passes its part so KnownSizes keeps their sizes apart.
 */
#include "network/section_ducts.h"

#include "duct/columns.h"
#include "duct/element.h"
#include "duct/row_error.h"
#include "duct/row_figures_text.h"
#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "network/showable.h"
#include "network/split_work.h"
#include "text/name_folding.h"
#include "text/with_comma.h"

namespace velor::network {
namespace {

// The section's vmax as its rows give it: any row may, and all that do must
// agree (as numbers: "6" and "6,0" do).
struct GivenVmax {
    std::string_view text;        // empty where no row gives one
    std::string_view disagreeing; // a later row's that differs from it
};

// Example: rows give "6", "", "6,0", "7". The first text becomes "6". "6,0" reads as the same
// number and is passed over. "7" becomes disagreeing, and the scan stops. given.text always keeps
// the first row's wording.
GivenVmax vmaxOf(const Section& section, const NetworkInput& input) {
    constexpr std::size_t column = duct::inputColumnAt("vmax");
    GivenVmax given;
    for (const std::size_t row : section.rows) {
        const std::string_view text = input.text(row, column);
        if (text.empty() || text == given.text)
            continue;
        if (given.text.empty()) {
            given.text = text;
            continue;
        }
        const std::optional<double> first = text::numberOf(given.text);
        const std::optional<double> later = text::numberOf(text);
        // A text that does not read as a number counts as a disagreement, even against another
        // unreadable text.
        if (!first || !later || *first != *later) {
            given.disagreeing = text;
            break;
        }
    }
    return given;
}

// The smallest standard size that keeps the velocity within the limit.
void chooseSize(Section& section, const NetworkInput& input, std::size_t duct,
                const NetworkSettings& settings, const KnownSizes& known) {
    const SizeSeries& sizes = known.series();
    // Only the exact text "rect" makes the duct rectangular; anything else is treated as round.
    const bool rectangular = input.text(duct, duct::inputColumnAt("shape")) == "rect";
    const DuctShape shape = rectangular ? DuctShape::Rectangular : DuctShape::Round;
    double limit = settings.maxVelocity;
    const GivenVmax vmax = vmaxOf(section, input);
    // A disagreement fails the section before the limit or the flow is looked at.
    if (!vmax.disagreeing.empty())
        return section.fail("строки участка дают разные vmax: «" + std::string(vmax.text) +
                            "» и «" + std::string(vmax.disagreeing) + "»");
    if (!vmax.text.empty()) {
        const std::optional<double> given = text::numberOf(vmax.text);
        // !(x > 0) refuses zero, negative values and NaN alike.
        if (!given || !(*given > 0))
            return section.fail("vmax «" + std::string(vmax.text) +
                                "»: ожидается скорость в м/с больше нуля");
        limit = *given;
    }
    if (!section.flow)
        return section.fail("размер auto не подобрать: расход участка не известен");
    if (const std::optional<SizeChoice> chosen =
            smallestFitting(sizes, shape, *section.flow, limit)) {
        // The choice goes through known.chosen, so the size is kept with the others.
        section.setSize(known.chosen(shape, *chosen->candidate));
        return;
    }
    // The largest size serves only the message: it shows by how much even that size overshoots.
    // When there is none, the list has no sizes of this shape at all.
    const std::optional<SizeChoice> largest = largestOf(sizes, shape, *section.flow);
    if (!largest)
        return section.fail(rectangular ? "размер auto: в списке размеров нет прямоугольных"
                                        : "размер auto: в списке размеров нет круглых");
    section.fail("размер auto: ни один стандартный размер не подходит — в наибольшем, " +
                 largest->candidate->text + ", скорость " +
                 duct::figureInMessage(largest->velocity, duct::velocityPlaces) +
                 " м/с больше vmax " + displayText(limit) + " м/с");
}

// The duct row that gives the section's size: the first of its duct rows that
// gives one. A duct in several rows (3 m, a bend, 3 m) is one size: another
// size is another section.
std::size_t sizingDuct(Section& section, const NetworkInput& input) {
    constexpr std::size_t sizeColumn = duct::inputColumnAt("size");
    // With a duct in a single row, that row is the sizing one.
    if (!section.moreDucts)
        return section.ductRow;
    std::size_t sizing = section.ductRow;
    for (const std::size_t row : section.rows) {
        if (input.element(row) != duct::Element::Duct)
            continue;
        const std::string_view size = input.text(row, sizeColumn);
        const std::string_view given = input.text(sizing, sizeColumn);
        // Rows with no size, or with the same size as the current sizing row (as in "400x200"
        // against "400×200"), change nothing.
        if (size.empty() || sameSize(size, given))
            continue;
        // The sizing row gave no size itself, so the first duct row that gives one takes its
        // place.
        if (given.empty()) {
            sizing = row;
            continue;
        }
        section.fail("в участке " + quoted(section.name) + " два сечения, " + std::string(given) +
                     " и " + std::string(size) + ": это два участка");
        // Two different sizes, for example "400x200" and "315", fail the section, and none tells
        // takeDuct to leave it without a size.
        return none;
    }
    return sizing;
}

void takeDuct(Section& section, const NetworkInput& input, const NetworkSettings& settings,
              KnownSizes& known, int part) {
    if (section.ductRow == none)
        return;
    const std::size_t duct = sizingDuct(section, input);
    if (duct == none)
        return;
    const StoredText text = input.storedText(duct, duct::inputColumnAt("size"));
    // Looked up by thread part and stored text, so each thread reads only the sizes it registered
    // itself.
    if (const KnownSize* given = known.given(part, text)) // read before, the same
        return section.setSize(*given);
    SizeReading size = input.size(duct);
    switch (size.kind) {
    case SizeReading::Kind::Auto:
        return chooseSize(section, input, duct, settings, known);
    case SizeReading::Kind::None:
        return;
    case SizeReading::Kind::Given:
        // Registered under this part and text, so a later section giving the same text takes this
        // entry.
        return section.setSize(known.give(part, text, size.size));
    case SizeReading::Kind::Unreadable:
        return section.fail(std::move(size.error));
    }
}

} // namespace

void takeDucts(std::vector<Section>& sections, const NetworkInput& input,
               const NetworkSettings& settings, KnownSizes& known) {
    // Each section's duct is its own: the halves are taken on two threads,
    // each keeping the sizes its rows give apart.
    splitInTwo(sections.size(), [&](int part, std::size_t first, std::size_t last) {
        // Each thread works only its own range, so no section is touched twice.
        for (std::size_t at = first; at < last; ++at)
            takeDuct(sections[at], input, settings, known, part);
    });
}

bool isAutoSize(std::string_view text) {
    // The exact text is checked first, before any folding is done.
    if (text == "auto")
        return true;
    // Folded as element names are: "Авто", " AUTO".
    const text::FoldedName folded(text);
    // A text the folding does not fit is never taken as auto.
    return folded.fits() && (folded.text() == "auto" || folded.text() == "авто");
}

bool sameSize(std::string_view one, std::string_view other) {
    if (one == other)
        return true;
    if (isAutoSize(one) || isAutoSize(other))
        return isAutoSize(one) && isAutoSize(other);
    try {
        // Both texts are read as duct sizes and compared as sections. A text that cannot be read
        // matches nothing.
        return duct::ductSizeOf(one, "size").sameSection(duct::ductSizeOf(other, "size"));
    } catch (const std::exception&) {
        return false; // its row fails on it
    }
}

std::string_view lengthTextOf(const Section& section, const NetworkInput& input) {
    // The length is empty without a duct row, and for a multi-row duct, whose length comes from
    // summedLengthOf instead.
    return section.ductRow == none || section.moreDucts
               ? std::string_view()
               : input.text(section.ductRow, duct::inputColumnAt("length"));
}

std::optional<double> summedLengthOf(const Section& section, const NetworkInput& input) {
    if (!section.moreDucts)
        return std::nullopt;
    double sum = 0;
    // Only duct rows are summed. For example, rows of 3 m, a bend and 3 m give 6.
    for (const std::size_t row : section.rows) {
        if (input.element(row) != duct::Element::Duct)
            continue;
        const std::optional<double> length =
            text::numberOf(input.text(row, duct::inputColumnAt("length")));
        // One unreadable length leaves the whole sum as nothing.
        if (!length)
            return std::nullopt; // its row fails on it
        sum += *length;
    }
    if (!showable(sum))
        return std::nullopt; // its section fails on it (failWhatCannotBeShown)
    return sum;
}

std::optional<double> ductLengthOf(const Section& section, const NetworkInput& input) {
    // The sum is taken for a multi-row duct; otherwise the single row's text is read as a number.
    if (const std::optional<double> summed = summedLengthOf(section, input))
        return summed;
    return text::numberOf(lengthTextOf(section, input));
}

duct::Air airOf(const Section& section, const NetworkInput& input,
                const NetworkSettings& settings) {
    // A section without a duct row takes the settings' air.
    if (section.ductRow == none)
        return settings.duct.air;
    try {
        // The duct row's temperature is read as a number and handed with the settings' duct to
        // duct::airOf.
        return duct::airOf(
            settings.duct,
            text::numberOf(input.text(section.ductRow, duct::inputColumnAt("temperature"))));
    } catch (const Failure&) {
        return settings.duct.air; // the duct's row fails on it by itself
    }
}

} // namespace velor::network
