/*
 * Turns one row's column texts into its figures. workOut checks the element and shape and reads
 * flow and size. A duct then goes through workOutDuct, giving velocity, friction and a loss over
 * its length. Any other element gets its coefficient from fittingOf, and its loss from the
 * reference section's dynamic pressure. Bad or missing data is thrown as RowError, and failureText
 * gives the message shown for a caught failure.
 */
#include "route/route_row.h"

#include "lookup/checked_arithmetic.h"
#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "route/route_columns.h"
#include "route/row_error.h"
#include "route/with_comma.h"

#include <algorithm>
#include <array>
#include <string>

namespace velor::route {
namespace {

// A figure of its column that must not be negative; nothing when the column is empty.
std::optional<double> amountIn(std::string_view text, std::string_view column) {
    // An empty cell means "not given", which callers treat as missing or replace with a default;
    // zero is a given value and passes.
    if (text.empty())
        return std::nullopt;
    const double value = parseNumber(text);
    if (value < 0)
        throw RowError("отрицательное значение в столбце " + std::string(column) + ": «" +
                       std::string(text) + "»");
    return value;
}

// The sizes of a route repeat from row to row: the last few are kept as read.
class SizeMemory {
public:
    // On a hit the kept size is returned. On a miss the slots are reused in turn, so after 16
    // different sizes the 17th overwrites slot 0. Empty text never matches, so unread default
    // slots are never taken as hits.
    const DuctSize& of(std::string_view text, std::string_view column) {
        for (const Entry& entry : m_entries)
            if (entry.text == text && !entry.text.empty())
                return entry.size;
        Entry& entry = m_entries[m_next];
        entry.size = ductSizeOf(text, column); // may throw: the entry stays as it was
        entry.text.assign(text);
        m_next = (m_next + 1) % m_entries.size();
        return entry.size;
    }

private:
    struct Entry {
        std::string text;
        DuctSize size;
    };
    std::array<Entry, 16> m_entries;
    std::size_t m_next = 0;
};

std::optional<DuctSize> sizeIn(std::string_view text, std::string_view column) {
    if (text.empty())
        return std::nullopt;
    // thread_local gives each thread its own memory, so rows worked on different threads never
    // share entries.
    thread_local SizeMemory memory;
    return memory.of(text, column);
}

// The section a fitting's coefficient refers to: the narrow one of a
// transition, else the one the flow enters.
const DuctSize* referenceSection(const FittingTexts& texts) {
    // Without size there is no section even if size2 is given; with equal areas size is taken.
    if (!texts.size)
        return nullptr;
    if (texts.size2 && texts.size2->area() < texts.size->area())
        return &*texts.size2;
    return &*texts.size;
}

void workOutDuct(const RowTexts& texts, const Settings& settings, std::optional<double> flow,
                 const std::optional<DuctSize>& size, RowFigures& figures) {
    const WithComma lengthText(texts.length);
    const std::optional<double> length = amountIn(lengthText, "length");
    if (!flow || !size || !length)
        throw RowError("не хватает данных: для duct нужны flow, size и length");
    const WithComma roughnessText(texts.roughness);
    // An empty roughness cell falls back to the settings' value; the figure is divided by 1000
    // before it reaches the friction factor, e.g. 0.15 becomes 0.00015.
    const double roughness = amountIn(roughnessText, "roughness").value_or(settings.roughness);

    const double diameter = size->hydraulicDiameter();
    const double velocity = velocityOf(*flow, size->area());
    const double dynamicPressure = dynamicPressureOf(settings.air, velocity);
    figures.velocity = velocity;
    figures.dynamicPressure = dynamicPressure;
    figures.frictionFactor = frictionFactorOf(settings.air, velocity, diameter,
                                              storedAsDouble(quotient(roughness, 1000)));
    // With no friction factor the gradient is taken as zero, so the row still gets a loss of 0
    // rather than none.
    figures.friction = figures.frictionFactor
                           ? frictionGradientOf(*figures.frictionFactor, diameter, dynamicPressure)
                           : 0.0;
    figures.loss = storedAsDouble(static_cast<long double>(*figures.friction) * *length);
}

} // namespace

// Gives the RowTexts field for an input column's index, in the order of inputColumns; the column c
// lands in correction.
std::string_view& columnText(RowTexts& texts, std::size_t input) {
    std::string_view* const columns[] = {
        &texts.element, &texts.flow, &texts.size,     &texts.size2,      &texts.length,
        &texts.angle,   &texts.n,    &texts.radius,   &texts.correction, &texts.mounting,
        &texts.shape,   &texts.zeta, &texts.roughness};
    static_assert(std::size(columns) == std::size(inputColumns));
    return *columns[input];
}

RowFigures workOut(const RowTexts& texts, const Settings& settings) {
    if (texts.element.empty())
        throw RowError("не задан элемент (столбец element)");
    const std::optional<Element> element = elementNamed(texts.element);
    if (!element)
        throw RowError("неизвестный элемент «" + std::string(texts.element) + "»");

    // An empty shape is allowed; any other text must be round or rect, even on a duct row.
    if (!texts.shape.empty() && texts.shape != "round" && texts.shape != "rect")
        throw RowError("shape: ожидается round или rect, а не «" + std::string(texts.shape) + "»");
    const WithComma flowText(texts.flow);
    const std::optional<double> flow = amountIn(flowText, "flow");
    const std::optional<DuctSize> size = sizeIn(texts.size, "size");
    RowFigures figures;
    if (*element == Element::Duct) {
        workOutDuct(texts, settings, flow, size, figures);
        return figures;
    }

    const WithComma length(texts.length);
    const WithComma angle(texts.angle);
    const WithComma n(texts.n);
    const WithComma radius(texts.radius);
    const WithComma correction(texts.correction);
    const WithComma zeta(texts.zeta);
    // size2 is read only for elements other than duct, so a bad size2 on a duct row raises
    // nothing.
    const FittingTexts fittingTexts{size,        sizeIn(texts.size2, "size2"),
                                    length,      angle,
                                    n,           radius,
                                    correction,  texts.mounting,
                                    texts.shape, zeta};
    figures.fitting = fittingOf(*element, fittingTexts);

    const DuctSize* reference = referenceSection(fittingTexts);
    // Without flow or a section the row keeps its coefficient but gets no velocity, pressure or
    // loss.
    if (!flow || !reference)
        return figures;
    const double velocity = velocityOf(*flow, reference->area());
    const double dynamicPressure = dynamicPressureOf(settings.air, velocity);
    figures.velocity = velocity;
    figures.dynamicPressure = dynamicPressure;
    // The coefficient as shown is what the loss is worked out from.
    figures.loss = storedAsDouble(
        static_cast<long double>(parseNumber(figures.fitting.coefficient)) * dynamicPressure);
    return figures;
}

std::string failureText(const std::exception& failure) {
    // Failure messages get a closing full stop; other exceptions' messages pass through unchanged.
    if (dynamic_cast<const Failure*>(&failure))
        return std::string(failure.what()) + '.';
    return failure.what();
}

} // namespace velor::route
