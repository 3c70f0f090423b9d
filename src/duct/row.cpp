/*
 * Turns one route row's texts into its figures. A duct gets velocity, dynamic pressure, friction
 * and loss; a device gets its catalogue drop; any other fitting gets a coefficient from the
 * remembered fitting calculators, multiplied by the dynamic pressure of a reference section.
 * workOut first sets the air from the row's temperature and refuses what only a network can work
 * out. It then reads flow and size, falling back on those carried from the rows above, and
 * branches by element. Each thread keeps the last sixteen sizes it read, and an input the code
 * cannot use ends the row with a RowError.
 */
#include "duct/row.h"

#include "duct/carry_down.h"
#include "duct/columns.h"
#include "duct/fitting_memory.h"
#include "duct/kept_few.h"
#include "duct/row_checks.h"
#include "duct/row_error.h"
#include "lookup/checked_arithmetic.h"
#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "lookup/table_lookup.h"
#include "text/with_comma.h"

#include <algorithm>
#include <string>

namespace velor::duct {
namespace {

// The number columns of a fitting, each with what it holds, for the message
// when its text is no number.
struct NumberColumn {
    // A member pointer, so that a single loop can reach each of the row's number texts from the
    // table.
    std::string_view RowTexts::*text;
    std::string_view name;
    std::string_view holds;
};
// These are read only to fail the row early on a text that is no number. Their values reach the
// calculators through the fitting texts.
constexpr NumberColumn fittingNumbers[] = {
    {&RowTexts::angle, "angle", "угол в градусах"},
    {&RowTexts::n, "n", "отношение из таблицы элемента"},
    {&RowTexts::radius, "radius", "радиус в м"},
    {&RowTexts::correction, "c", "поправочный коэффициент C"},
    {&RowTexts::zeta, "zeta", "К.М.С."},
};

// The same for a figure that must not be negative.
std::optional<double> amountIn(std::string_view text, std::string_view column,
                               std::string_view holds) {
    const std::optional<double> value = numberIn(text, column, holds);
    // Only a value below zero fails, so 0 passes. A length of -5 fails with «length «-5»: не может
    // быть отрицательным».
    if (value && *value < 0)
        throw RowError(std::string(column) + " «" + std::string(text) +
                       "»: не может быть отрицательным");
    return value;
}

// The sizes of a route repeat from row to row: the last few are kept as read.
class SizeMemory {
public:
    const DuctSize& of(std::string_view text, std::string_view column) {
        // The empty-text test keeps a slot that was never filled, whose text is empty, from
        // matching.
        if (const Entry* kept = m_kept.find(
                [text](const Entry& entry) { return entry.text == text && !entry.text.empty(); }))
            return kept->size;
        DuctSize size = ductSizeOf(text, column); // may throw: nothing is kept
        // The new size overwrites the oldest of sixteen slots, so the returned reference holds
        // only until sixteen more new sizes are read. sizeIn copies it out at once.
        Entry& entry = m_kept.oldest();
        entry.size = std::move(size);
        entry.text.assign(text);
        return entry.size;
    }

private:
    struct Entry {
        std::string text;
        DuctSize size;
    };
    KeptFew<Entry> m_kept;
};

std::optional<DuctSize> sizeIn(std::string_view text, std::string_view column) {
    if (text.empty())
        return std::nullopt;
    // Each thread has its own memory, so rows worked on different threads never share slots.
    thread_local SizeMemory memory;
    return memory.of(text, column);
}

// A size the row gives itself: read, and looked at.
std::optional<DuctSize> ownSizeIn(std::string_view text, std::string_view column,
                                  Warnings& warnings) {
    std::optional<DuctSize> size = sizeIn(text, column);
    if (size)
        checkSize(*size, text, column, warnings);
    return size;
}

// The section a fitting's coefficient refers to: the narrow one of a
// transition, else the one the flow enters.
const DuctSize* referenceSection(const FittingTexts& texts) {
    // A section of area 0.08 entering one of 0.05 refers to the second. Equal areas keep size.
    if (!texts.size)
        return nullptr;
    if (texts.size2 && texts.size2->area() < texts.size->area())
        return &*texts.size2;
    return &*texts.size;
}

// A bend, an elbow, a Z-shaped elbow, other or a device that gives its shape
// or C describes a section of its own.
bool givesItsOwnSection(Element element, const RowTexts& texts) {
    const bool directionOrGiven = element == Element::Bend || element == Element::Elbow ||
                                  element == Element::ZElbow || element == Element::Other ||
                                  element == Element::Device;
    // Only these five elements count, and only when shape or C is typed. A bend with neither takes
    // the section above as its own size.
    return directionOrGiven && !(texts.shape.empty() && texts.correction.empty());
}

// shape must agree with a size the row gives.
void checkShape(std::string_view shape, const std::optional<DuctSize>& size,
                std::string_view sizeText) {
    if (shape.empty())
        return;
    // Any other shape text fails, even when the row has no size at all.
    if (shape != "round" && shape != "rect")
        throw RowError("shape «" + std::string(shape) + "»: ожидается round или rect");
    if (size && size->round != (shape == "round"))
        throw RowError("shape «" + std::string(shape) + "», а size «" + std::string(sizeText) +
                       (size->round ? "» — круглое сечение" : "» — прямоугольное сечение"));
}

void workOutDuct(const RowTexts& texts, const Settings& settings, std::optional<double> flow,
                 const std::optional<DuctSize>& size, RowFigures& figures) {
    const std::optional<double> length = amountIn(texts.length, "length", "длина в м");
    if (length)
        checkLength(*length, texts.length, figures.warnings);
    std::string lacking;
    // Every missing input is named at once, so a row with no flow and no length gets «нет flow,
    // length».
    for (const auto& [given, name] :
         {std::pair{flow.has_value(), "flow"}, std::pair{size.has_value(), "size"},
          std::pair{length.has_value(), "length"}})
        if (!given)
            (lacking += lacking.empty() ? "" : ", ") += name;
    if (!lacking.empty())
        throw RowError("не хватает данных: для duct нужны flow, size и length; нет " + lacking);
    // Roughness is typed in mm and falls back on the settings. It is divided by 1000 before the
    // friction factor, so 0.1 goes in as 0.0001.
    const double roughness =
        amountIn(texts.roughness, "roughness", "шероховатость в мм").value_or(settings.roughness);

    const double diameter = size->hydraulicDiameter();
    const double velocity = velocityOf(*flow, size->area());
    const double dynamicPressure = dynamicPressureOf(settings.air, velocity);
    figures.velocity = velocity;
    figures.dynamicPressure = dynamicPressure;
    figures.frictionFactor = frictionFactorOf(settings.air, velocity, diameter,
                                              storedAsDouble(quotient(roughness, 1000)));
    // Without a friction factor the gradient is taken as zero, and the duct then adds no loss.
    figures.friction = figures.frictionFactor
                           ? frictionGradientOf(*figures.frictionFactor, diameter, dynamicPressure)
                           : 0.0;
    figures.loss = storedAsDouble(static_cast<long double>(*figures.friction) * *length);
}

// A row's air temperature; kelvins or a typing slip fail the row.
std::optional<double> temperatureIn(std::string_view text) {
    const std::optional<double> celsius = numberIn(text, "temperature", "температура в °C");
    // Both ends of the range, -100 and 500, pass.
    if (celsius && !(*celsius >= -100 && *celsius <= 500))
        throw RowError("temperature «" + std::string(text) +
                       "»: ожидается температура воздуха от -100 до 500 °C");
    return celsius;
}

// A device's loss is what its catalogue gives; its ζ follows where the air's
// velocity is known.
void workOutDevice(const RowTexts& texts, const Settings& settings, std::optional<double> flow,
                   const std::optional<DuctSize>& section, RowFigures& figures) {
    const std::optional<double> dp = amountIn(texts.dp, "dp", "перепад давления в Па");
    // A device without dp fails, whatever else it gives. Flow and a section are optional and only
    // add velocity and ζ.
    if (!dp)
        throw RowError("не хватает данных: для device нужен dp (Па)");
    checkPressureDrop(*dp, texts.dp, figures.warnings);
    figures.loss = *dp;
    if (!flow || !section)
        return;
    const double velocity = velocityOf(*flow, section->area());
    figures.velocity = velocity;
    figures.dynamicPressure = dynamicPressureOf(settings.air, velocity);
    checkVelocity(velocity, figures.warnings);
    // A zero flow gives zero dynamic pressure, and ζ is then left unset, so the quotient never has
    // a zero divisor.
    if (*figures.dynamicPressure > 0)
        figures.fitting.coefficient = coefficientOfLoss(*dp, *figures.dynamicPressure);
}

} // namespace

// The text goes through WithComma before it is parsed. A ConversionError becomes a RowError that
// names the column, the text and what it should hold.
double numberInText(std::string_view text, std::string_view column, std::string_view holds) {
    try {
        return parseNumber(text::WithComma(text));
    } catch (const ConversionError&) {
        throw RowError(std::string(column) + " «" + std::string(text) + "»: ожидается число — " +
                       std::string(holds));
    }
}

// Values given explicitly in the settings win over those of the temperature, each on its own. A
// given density with a temperature of 40 keeps that density but takes the viscosity of air at 40
// °C.
Air airOf(const Settings& settings, std::optional<double> celsius) {
    if (!celsius)
        return settings.air;
    const Air warm = airAt(*celsius);
    return {settings.densityGiven ? settings.air.density : warm.density,
            settings.viscosityGiven ? settings.air.viscosity : warm.viscosity};
}

static_assert(std::size(columnTexts) == std::size(inputColumns));

RowFigures workOut(const RowTexts& texts, const Settings& given) {
    // A copy, so this row's air changes nothing for other rows.
    Settings settings = given;
    // The temperature is read first, so a bad one fails the row before the element is looked at.
    settings.air = airOf(given, temperatureIn(texts.temperature));
    if (texts.element.empty())
        throw RowError("не задан элемент (столбец element)");
    const std::optional<Element> element =
        texts.elementRead ? texts.elementRead : elementNamed(texts.element);
    if (!element)
        throw RowError("неизвестный элемент «" + std::string(texts.element) + "»");

    if (!texts.zetaSection.empty())
        throw RowError("zeta_section «" + std::string(texts.zetaSection) +
                       "»: ζ, отнесённый к скорости другого участка, — только в сети "
                       "(velor-calc network)");
    if (*element == Element::TeePass || *element == Element::TeeBranch)
        throw RowError("тройник считается по расходам и сечениям ветвей: только в сети "
                       "(velor-calc network)");
    RowFigures figures;
    // A flow read already needs no reading again unless it fails the row.
    std::optional<double> flow = texts.flowRead && *texts.flowRead >= 0
                                     ? texts.flowRead
                                     : amountIn(texts.flow, "flow", "расход в м³/ч");
    // A negative flow that was read already is read again from its text, so it fails with
    // amountIn's message. Only a row's own flow is checked; a flow carried from above is taken as
    // it is.
    if (flow)
        checkFlow(*flow, texts.flow, figures.warnings);
    else
        flow = amountIn(texts.carriedFlow, "flow", "расход в м³/ч");
    figures.flow = flow;
    std::optional<DuctSize> size = ownSizeIn(texts.size, "size", figures.warnings);
    // This refusal means size2 is read further down only for transitions.
    if (!texts.size2.empty() && !isTransition(*element))
        throw RowError("size2 «" + std::string(texts.size2) +
                       "»: size2 задаётся только у переходов (confusor, diffuser, contraction, "
                       "expansion, inlet-confusor); сечение этого элемента — size");
    // The section of the air above stands in for the row's own. Where a
    // bend, an elbow, other or a device says what its section is (shape, C)
    // it gives the velocity only.
    std::optional<DuctSize> velocitySection;
    // A row without its own size, for an element that takes the section above, uses the carried
    // one. It becomes the row's size, or is used only for velocity when the fitting describes a
    // section of its own.
    if (!size && takesTheSectionAbove(*element)) {
        std::optional<DuctSize> carried = sizeIn(texts.carriedSize, "size");
        if (givesItsOwnSection(*element, texts))
            velocitySection = std::move(carried);
        else
            size = std::move(carried);
    }
    // Shape is checked against size only, so a carried section kept just for velocity is not
    // matched to it. The error names the text the size came from.
    checkShape(texts.shape, size, texts.size.empty() ? texts.carriedSize : texts.size);
    if (*element == Element::Duct) {
        workOutDuct(texts, settings, flow, size, figures);
        // workOutDuct has thrown unless flow, size and length were all there, so velocity is set.
        checkVelocity(*figures.velocity, figures.warnings);
        return figures;
    }

    // The values are discarded. This only fails the row, with the column's message, on a text that
    // is no number, before any fitting is worked out.
    for (const NumberColumn& column : fittingNumbers)
        numberIn(texts.*column.text, column.name, column.holds);
    if (const std::optional<double> zeta = numberIn(texts.zeta, "zeta", "К.М.С."))
        checkZeta(*zeta, texts.zeta, figures.warnings);
    if (*element == Element::Device) {
        // A device without a size of its own uses the carried section, even when it gives shape or
        // C.
        workOutDevice(texts, settings, flow, size ? size : velocitySection, figures);
        return figures;
    }

    // FittingTexts holds views, so each text with its decimal comma is a named local that lives
    // through the call below rather than a temporary.
    const text::WithComma length(texts.length);
    const text::WithComma angle(texts.angle);
    const text::WithComma n(texts.n);
    const text::WithComma radius(texts.radius);
    const text::WithComma correction(texts.correction);
    const text::WithComma zeta(texts.zeta);
    const FittingTexts fittingTexts{size,        ownSizeIn(texts.size2, "size2", figures.warnings),
                                    length,      angle,
                                    n,           radius,
                                    correction,  texts.mounting,
                                    texts.shape, zeta};
    // A fitting asked again with the same element and texts is copied from this thread's memory.
    figures.fitting = rememberedFittingOf(*element, fittingTexts);
    // The fitting's warnings move into the row's, and the emptied vector is cleared so they are
    // not reported twice.
    figures.warnings.insert(figures.warnings.end(),
                            std::make_move_iterator(figures.fitting.warnings.begin()),
                            std::make_move_iterator(figures.fitting.warnings.end()));
    figures.fitting.warnings.clear();

    const DuctSize* reference =
        velocitySection ? &*velocitySection : referenceSection(fittingTexts);
    if (!flow || !reference) {
        // The coefficient is still kept, and lossNeeds names what is missing. No flow and no
        // section gives «flow и size».
        figures.lossNeeds = flow ? "size" : reference ? "flow" : "flow и size";
        return figures;
    }
    // A coefficient shown as 0,35 at a dynamic pressure of 20 gives a loss of 7, so the loss
    // agrees with the coefficient as displayed.
    const double velocity = velocityOf(*flow, reference->area());
    const double dynamicPressure = dynamicPressureOf(settings.air, velocity);
    figures.velocity = velocity;
    figures.dynamicPressure = dynamicPressure;
    checkVelocity(velocity, figures.warnings);
    // The coefficient as shown is what the loss is worked out from.
    figures.loss = storedAsDouble(
        static_cast<long double>(parseNumber(figures.fitting.coefficient)) * dynamicPressure);
    return figures;
}

// A loss of 12 at a dynamic pressure of 40 gives 0.3, shown through displayText.
std::string coefficientOfLoss(double loss, double dynamicPressure) {
    return displayText(roundedCoefficientOfLoss(loss, dynamicPressure));
}

double roundedCoefficientOfLoss(double loss, double dynamicPressure) {
    // The quotient is rounded by roundedTo to 3 before it is shown or used.
    return roundedTo(storedAsDouble(quotient(loss, dynamicPressure)), 3);
}

std::string failureText(const std::exception& failure) {
    // A Failure's text gets a closing period. The text of any other exception is passed on as it
    // is.
    if (dynamic_cast<const Failure*>(&failure))
        return std::string(failure.what()) + '.';
    return failure.what();
}

} // namespace velor::duct
