#include "network/standard_sizes.h"

#include "duct/air_flow.h"
#include "duct/row_error.h"
#include "lookup/checked_arithmetic.h"
#include "lookup/failures.h"
#include "network/default_sizes_text.h"
#include "text/spaces.h"
#include "text/text_encoding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velor::network {
namespace {

std::string storedAfterLength(std::string_view text) {
    std::string stored(mostVarintBytes + text.size(), '\0');
    char* const end = putVarint(stored.data(), text.size());
    const auto length = static_cast<std::size_t>(end - stored.data());
    stored.replace(length, std::string::npos, text);
    return stored;
}

duct::DuctSize sizeOnLine(std::string_view text, int line) {
    try {
        return duct::ductSizeOf(text, "");
    } catch (const duct::RowError&) {
    } catch (const Failure&) {
        // a size beyond any number is no size either
    }
    throw SizeListError("строка " + std::to_string(line) + ": «" + std::string(text) +
                        "»: ожидается размер в мм, например 200 или 400x200");
}

// The candidate's area; one beyond the doubles fails here, as its size does.
double areaOf(const SizeCandidate& candidate) {
    return std::isnan(candidate.area) ? candidate.size.area() : candidate.area;
}

// How first's area compares with second's: -1, 0 or 1. The sides come as
// metres of decimal fractions, so 400×100 and 200×200 may differ in their last
// bits; a billionth of the area is far below any real difference of ducts.
int areaOrder(const SizeCandidate& first, const SizeCandidate& second) {
    const double firstArea = areaOf(first);
    const double secondArea = areaOf(second);
    if (std::fabs(firstArea - secondArea) <= 1e-9 * std::max(firstArea, secondArea))
        return 0;
    return firstArea < secondArea ? -1 : 1;
}

// The longer side over the shorter; 1 for a round duct and a square.
long double elongationOf(const duct::DuctSize& size) {
    return quotient(std::max(size.a, size.b), std::min(size.a, size.b));
}

// Of equal areas the squarer wins, at either end of the series: it is the
// cheaper duct to make and loses less to friction.
bool squarer(const duct::DuctSize& first, const duct::DuctSize& second) {
    return elongationOf(first) < elongationOf(second);
}

bool smallerThan(const SizeCandidate& first, const SizeCandidate& second) {
    const int order = areaOrder(first, second);
    return order == 0 ? squarer(first.size, second.size) : order < 0;
}

bool largerThan(const SizeCandidate& first, const SizeCandidate& second) {
    const int order = areaOrder(first, second);
    return order == 0 ? squarer(first.size, second.size) : order > 0;
}

SizeChoice choiceOf(const SizeCandidate& candidate, double flow) {
    return {&candidate, duct::velocityOf(flow, areaOf(candidate))};
}

} // namespace

SizeSeries SizeSeries::defaults() {
    static const SizeSeries builtIn = read(defaultSizesText());
    return builtIn;
}

SizeSeries SizeSeries::read(std::string_view listText) {
    if (listText.starts_with(text::byteOrderMark))
        listText.remove_prefix(text::byteOrderMark.size());

    SizeSeries series;
    int line = 0;
    while (!listText.empty()) {
        const std::size_t end = listText.find('\n');
        std::string_view text = listText.substr(0, end);
        if (text.ends_with('\r'))
            text.remove_suffix(1);
        text = text::withoutSpacesAround(text);
        listText.remove_prefix(end == std::string_view::npos ? listText.size() : end + 1);
        ++line;
        if (text.empty() || text.front() == '#')
            continue;
        duct::DuctSize size = sizeOnLine(text, line);
        auto& sameShape = size.round ? series.m_round : series.m_rectangular;
        double area = std::numeric_limits<double>::quiet_NaN();
        try {
            area = size.area();
        } catch (const Failure&) {
            // told when the sizes are chosen from
        }
        sameShape.push_back({std::string(text), storedAfterLength(text), std::move(size), area});
    }
    if (series.m_round.empty() && series.m_rectangular.empty())
        throw SizeListError("в списке нет ни одного размера: ожидается по размеру в строке, "
                            "например 200 или 400x200");
    return series;
}

const std::vector<SizeCandidate>& SizeSeries::of(DuctShape shape) const {
    return shape == DuctShape::Round ? m_round : m_rectangular;
}

std::optional<SizeChoice> smallestFitting(const SizeSeries& series, DuctShape shape, double flow,
                                          double maxVelocity) {
    std::optional<SizeChoice> best;
    for (const SizeCandidate& candidate : series.of(shape)) {
        if (best && !smallerThan(candidate, *best->candidate))
            continue;
        SizeChoice choice = choiceOf(candidate, flow);
        if (choice.velocity <= maxVelocity)
            best = std::move(choice);
    }
    return best;
}

std::optional<SizeChoice> largestOf(const SizeSeries& series, DuctShape shape, double flow) {
    const SizeCandidate* largest = nullptr;
    for (const SizeCandidate& candidate : series.of(shape)) {
        if (!largest || largerThan(candidate, *largest))
            largest = &candidate;
    }
    if (!largest)
        return std::nullopt;
    return choiceOf(*largest, flow);
}

} // namespace velor::network
