#include "duct/fitting.h"

#include "contraction/confusor.h"
#include "contraction/contraction_readouts.h"
#include "contraction/sudden_contraction.h"
#include "direction/aspect_ratio_correction.h"
#include "direction/bend.h"
#include "direction/direction_readouts.h"
#include "direction/sharp_elbow.h"
#include "direction/z_elbow.h"
#include "duct/row_checks.h"
#include "duct/row_error.h"
#include "expansion/expansion_readouts.h"
#include "expansion/sudden_expansion.h"
#include "geometry/transition_search.h"
#include "lookup/checked_arithmetic.h"
#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "text/with_comma.h"

namespace velor::duct {
namespace {

// The window's captions of the inputs a search or derivation writes.
constexpr std::string_view angleCaption = "Угол альфа, град.";
constexpr std::string_view confusorRatioCaption = "n=l/D";
constexpr std::string_view diffuserRatioCaption = "n=F1/F2";
constexpr std::string_view contractionRatioCaption = "F2/F1";
constexpr std::string_view expansionRatioCaption = "F1/F2";
constexpr std::string_view bendRatioCaption = "R/Dэкв";
constexpr std::string_view correctionCaption = "коэффициент C";
constexpr std::string_view zElbowRatioCaption = "l/b";

constexpr std::string_view correctionNotGiven = "c: коэффициент C должен быть больше нуля";

// What each element needs, said when it lacks it.
constexpr std::string_view inletConfusorNeeds =
    "не хватает данных: для inlet-confusor нужны angle и n, или size, size2 и length либо angle";
constexpr std::string_view confusorNeeds =
    "не хватает данных: для confusor нужны angle и n, или size, size2 и length либо angle";
constexpr std::string_view diffuserNeeds =
    "не хватает данных: для diffuser нужны angle и n, или size, size2 и length либо angle";
constexpr std::string_view contractionNeeds =
    "не хватает данных: для contraction нужен n (F2/F1) или size и size2";
constexpr std::string_view expansionNeeds =
    "не хватает данных: для expansion нужен n (F1/F2) или size и size2";
constexpr std::string_view bendNeeds =
    "не хватает данных: для bend нужны angle и n (R/Dэкв), или angle, radius и size";
constexpr std::string_view elbowNeeds = "не хватает данных: для elbow нужен angle";
constexpr std::string_view zElbowNeeds =
    "не хватает данных: для z-elbow нужен n (l/b), или length и size";
constexpr std::string_view otherNeeds = "не хватает данных: для other нужен zeta";

// Where a transition's sections go against its element: the window asks
// "Все равно?", and here no one can answer.
constexpr std::string_view widensNotNarrows =
    "сечение на выходе больше, чем на входе: это расширение (%s), а не сужение";
constexpr std::string_view narrowsNotWidens =
    "сечение на выходе меньше, чем на входе: это сужение (%s), а не расширение";

// Hints on what a table input was made from.
constexpr std::string_view inDegrees = "angle задаётся в градусах";
constexpr std::string_view fromSections = "получено из size, size2 (мм) и length (м) или angle";

[[noreturn]] void fail(std::string_view message) {
    throw RowError(std::string(message));
}

[[noreturn]] void swapped(std::string_view message, std::string_view fits) {
    std::string text(message);
    text.replace(text.find("%s"), 2, fits);
    throw RowError(text);
}

// The coefficient shown; else the row fails with why not: what the element
// needs, or a reason of its own.
std::string coefficientOf(const Readout& readout, std::string_view whyNot) {
    if (readout.shown)
        return *readout.shown;
    fail(whyNot);
}

SectionTexts sectionTextsOf(const DuctSize& size) {
    if (size.round)
        return {true, size.first, "", ""};
    return {false, "", size.first, size.second};
}

bool hasSections(const FittingTexts& texts) {
    return texts.size && texts.size2;
}

// What a gradual search is given: the length ("длина->угол"), else the angle
// ("угол->длина").
GivenText givenOf(const FittingTexts& texts, std::string_view needs) {
    if (!texts.length.empty())
        return {texts.length, false};
    if (!texts.angle.empty())
        return {texts.angle, true};
    fail(needs);
}

[[noreturn]] void sectionsFailTheirTest() {
    fail("size, size2: размеры сечений должны быть больше нуля");
}

TransitionSections sectionsOf(const FittingTexts& texts, SectionUse use) {
    const std::optional<TransitionSections> sections =
        readTransition(sectionTextsOf(*texts.size), sectionTextsOf(*texts.size2), use);
    if (!sections)
        sectionsFailTheirTest();
    return *sections;
}

// The inputs the window's "Конфузор" and "Входной конфузор" searches write.
struct TransitionInputs {
    std::string angle;
    std::string ratio;
};

TransitionInputs confusorSearch(const FittingTexts& texts, std::string_view needs,
                                Fitting& fitting) {
    const TransitionSections sections = sectionsOf(texts, SectionUse::WithEquivalentDiameter);
    if (contractionLooksSwapped(sections))
        swapped(widensNotNarrows, "diffuser");
    TransitionInputs inputs;
    inputs.ratio = *confusorInputs(sections, givenOf(texts, needs),
                                   [&inputs](const std::string& angle) { inputs.angle = angle; });
    fitting.derived.push_back({angleCaption, inputs.angle});
    fitting.derived.push_back({confusorRatioCaption, inputs.ratio});
    return inputs;
}

// The angle and n a confusor's table is looked up with: typed, or found from
// its sections.
TransitionInputs confusorTableInputs(const FittingTexts& texts, std::string_view needs,
                                     TableRange angles, TableRange lengths, Fitting& fitting) {
    if (texts.n.empty() && hasSections(texts)) {
        TransitionInputs inputs = confusorSearch(texts, needs, fitting);
        checkInTable("angle", inputs.angle, angles, fromSections, fitting.warnings);
        checkInTable("n", inputs.ratio, lengths, fromSections, fitting.warnings);
        return inputs;
    }
    if (texts.angle.empty() || texts.n.empty())
        fail(needs);
    checkInTable("angle", texts.angle, angles, inDegrees, fitting.warnings);
    checkInTable("n", texts.n, lengths, "n = l/D", fitting.warnings);
    return {std::string(texts.angle), std::string(texts.n)};
}

std::string inletConfusor(const FittingTexts& texts, Fitting& fitting) {
    InletMounting mounting = InletMounting::Flush;
    if (texts.mounting == "free")
        mounting = InletMounting::Free;
    else if (!texts.mounting.empty() && texts.mounting != "flush")
        fail("mounting «" + std::string(texts.mounting) + "»: ожидается flush или free");
    const TransitionInputs inputs = confusorTableInputs(
        texts, inletConfusorNeeds, inletConfusorAngles, inletConfusorLengths, fitting);
    return coefficientOf(inletConfusorReadout(mounting, inputs.angle, inputs.ratio),
                         inletConfusorNeeds);
}

std::string confusor(const FittingTexts& texts, Fitting& fitting) {
    const TransitionInputs inputs =
        confusorTableInputs(texts, confusorNeeds, confusorAngles, confusorLengths, fitting);
    return coefficientOf(confusorReadout(inputs.angle, inputs.ratio), confusorNeeds);
}

// A ratio of the narrow section to the wide one above 1: the sections were
// given the other way round.
void checkNarrowOverWide(std::string_view ratio, std::string_view caption, std::string_view fits) {
    if (ratio.empty() || parseNumber(ratio) <= 1)
        return;
    fail("n = " + std::string(ratio) + " больше 1: " + std::string(caption) +
         " — меньшее сечение к большему; n > 1 — это " + std::string(fits));
}

std::string diffuser(const FittingTexts& texts, Fitting& fitting) {
    if (texts.n.empty() && hasSections(texts)) {
        // The window's note: the rectangular table only between two rectangles.
        const auto section = !texts.size->round && !texts.size2->round
                                 ? DiffuserSection::Rectangular
                                 : DiffuserSection::Round;
        const TransitionSections sections = sectionsOf(texts, SectionUse::AreaAndSize);
        if (expansionLooksSwapped(sections))
            swapped(narrowsNotWidens, "confusor");
        std::string angle;
        const std::string ratio =
            *diffuserInputs(sections, givenOf(texts, diffuserNeeds),
                            [&angle](const std::string& shown) { angle = shown; });
        fitting.derived.push_back({angleCaption, angle});
        fitting.derived.push_back({diffuserRatioCaption, ratio});
        checkInTable("angle", angle, diffuserAngles, fromSections, fitting.warnings);
        checkInTable("n", ratio, diffuserRatios, fromSections, fitting.warnings);
        return coefficientOf(diffuserReadout(section, angle, ratio), diffuserNeeds);
    }
    if (texts.angle.empty() || texts.n.empty())
        fail(diffuserNeeds);
    checkNarrowOverWide(texts.n, "n=F1/F2 диффузора", "сужение (confusor)");
    checkInTable("angle", texts.angle, diffuserAngles, inDegrees, fitting.warnings);
    checkInTable("n", texts.n, diffuserRatios, "n = F1/F2", fitting.warnings);
    bool rectangular = texts.shape == "rect";
    if (texts.size)
        rectangular = !texts.size->round && (!texts.size2 || !texts.size2->round);
    return coefficientOf(
        diffuserReadout(rectangular ? DiffuserSection::Rectangular : DiffuserSection::Round,
                        texts.angle, texts.n),
        diffuserNeeds);
}

// "Внезапное сужение" and "Внезапное расширение": n as typed, or the ratio of
// the sections' plain areas; any failure of that last step is a zero division
// to the user, as in the window.
std::string suddenChange(SuddenChange change, const FittingTexts& texts, Fitting& fitting) {
    const bool contraction = change == SuddenChange::Contraction;
    const auto readout = contraction ? suddenContractionReadout : suddenExpansionReadout;
    const std::string_view needs = contraction ? contractionNeeds : expansionNeeds;
    const TableRange ratios = contraction ? suddenContractionRatios : suddenExpansionRatios;
    if (!texts.n.empty() || !hasSections(texts)) {
        if (contraction)
            checkNarrowOverWide(texts.n, "F2/F1 сужения", "расширение (expansion)");
        else
            checkNarrowOverWide(texts.n, "F1/F2 расширения", "сужение (contraction)");
        if (!texts.n.empty())
            checkInTable("n", texts.n, ratios, {}, fitting.warnings);
        return coefficientOf(readout(texts.n), needs);
    }

    const std::optional<PlainAreas> areas =
        readPlainAreas(sectionTextsOf(*texts.size), sectionTextsOf(*texts.size2));
    if (!areas)
        sectionsFailTheirTest();
    const SuddenRatio ratio = suddenRatioOf(change, *areas);
    if (ratio.looksSwapped()) {
        if (contraction)
            swapped(widensNotNarrows, "expansion");
        swapped(narrowsNotWidens, "contraction");
    }
    try {
        const std::string ratioText = suddenRatioText(ratio);
        fitting.derived.push_back(
            {contraction ? contractionRatioCaption : expansionRatioCaption, ratioText});
        return coefficientOf(readout(ratioText), needs);
    } catch (const Failure&) {
        fail(suddenChangeFailed);
    }
}

// C of a rectangular section as the side edits write it into the C box.
std::string correctionOfSize(const DuctSize& size, Fitting& fitting) {
    std::optional<std::string> correction = correctionOfSides(size.first, size.second);
    if (!correction)
        sectionsFailTheirTest();
    fitting.derived.push_back({correctionCaption, *correction});
    // Shown only when held: the text costs more than the look-up.
    const double sideRatio = storedAsDouble(quotient(size.a, size.b));
    if (!sideRatios.holds(sideRatio))
        checkInTable("a/b", displayText(sideRatio), sideRatios,
                     "size задаётся как a×b, b — сторона в плоскости поворота", fitting.warnings);
    return *correction;
}

// What a turn's section is, where the row says it: shape and C must agree
// with each other and with its size, and are never passed over.
void checkTurnSection(const FittingTexts& texts) {
    if (texts.size) {
        if (texts.size->round && !texts.correction.empty())
            fail("c задан, а сечение size круглое: у круглого сечения C = 1");
        return;
    }
    if (texts.shape == "rect" && texts.correction.empty())
        fail("shape rect: для прямоугольного сечения нужен size (a×b, мм) или c");
    if (texts.shape == "round" && !texts.correction.empty())
        fail("c задан, а shape round: у круглого сечения C = 1");
}

// The text a step derived under a caption, if it did.
std::optional<std::string_view> derivedText(const Fitting& fitting, std::string_view caption) {
    for (const Derived& derived : fitting.derived)
        if (derived.caption == caption)
            return derived.text;
    return std::nullopt;
}

// R/Dэкв picks one of the bend's two rows; far from them the bend is not the
// fitting its table describes.
void checkRadiusRatio(std::string_view text, bool fromRadius, Fitting& fitting) {
    const std::optional<double> ratio = text::numberOf(text);
    if (!ratio || bendRadiusRatios.holds(*ratio))
        return;
    std::string warning = "R/Dэкв = " + std::string(text) +
                          " вне 0,5…10, где таблица отвода описывает фасонную часть";
    if (*ratio == 0)
        warning += "; R/Dэкв 0 — это колено (elbow), а не отвод";
    if (fromRadius)
        warning += "; radius задаётся в м";
    fitting.warnings.push_back(std::move(warning));
}

std::string bend(const FittingTexts& texts, Fitting& fitting) {
    checkTurnSection(texts);
    const auto keepRatio = [&fitting](const std::string& ratio) {
        fitting.derived.push_back({bendRatioCaption, ratio});
    };
    const bool rectangularSize = texts.size && !texts.size->round;
    const bool fromRadius = texts.size && !texts.radius.empty();
    if (texts.angle.empty() || (!fromRadius && texts.n.empty()))
        fail(bendNeeds);
    checkInTable("angle", texts.angle, bendAngles, inDegrees, fitting.warnings);
    if (rectangularSize && !texts.correction.empty())
        fitting.warnings.push_back("c не учтён: C отвода берётся из сторон size");
    std::string coefficient;
    if (rectangularSize && fromRadius) {
        // The sides win over a typed C, and R/Dэкв follows from R and them. The
        // list's own text is replaced by theirs, so any will do until then.
        const std::string correction = correctionOfSize(*texts.size, fitting);
        coefficient = coefficientOf(
            bendReadout({texts.angle, texts.n.empty() ? "1" : texts.n, true, texts.size->first,
                         texts.size->second, texts.radius, correction},
                        keepRatio),
            bendNeeds);
    } else if (fromRadius) {
        // A round section's Dэкв is its diameter; the look-up takes the
        // unrounded R/Dэкв, as it does from a rectangle's sides.
        const double angle = parseNumber(texts.angle);
        const double radiusRatio = storedAsDouble(
            quotient(parseNumber(texts.radius), static_cast<long double>(texts.size->a)));
        keepRatio(displayText(shownRadiusRatio(radiusRatio)));
        coefficient = displayText(bendCoefficient(angle, radiusRatio, 1));
    } else if (rectangularSize) {
        const std::string correction = correctionOfSize(*texts.size, fitting);
        coefficient = coefficientOf(
            bendReadout({texts.angle, texts.n, true, "", "", "", correction}, keepRatio),
            bendNeeds);
    } else {
        const bool typedCorrection = !texts.size && !texts.correction.empty();
        coefficient = coefficientOf(
            bendReadout({texts.angle, texts.n, typedCorrection, "", "", "", texts.correction},
                        keepRatio),
            typedCorrection ? correctionNotGiven : bendNeeds);
    }
    const std::optional<std::string_view> ratio = derivedText(fitting, bendRatioCaption);
    checkRadiusRatio(ratio && fromRadius ? *ratio : texts.n, fromRadius, fitting);
    return coefficient;
}

// C of an elbow: 1 for a round section; from a rectangle's sides as the side
// edits write it, unless C is typed after them; or typed for a fitting given
// without a size.
std::optional<std::string> elbowCorrection(const FittingTexts& texts, Fitting& fitting) {
    checkTurnSection(texts);
    if (!texts.correction.empty())
        return std::string(texts.correction);
    if (texts.size && !texts.size->round)
        return correctionOfSize(*texts.size, fitting);
    return std::nullopt;
}

std::string elbow(const FittingTexts& texts, Fitting& fitting) {
    const std::optional<std::string> correction = elbowCorrection(texts, fitting);
    if (texts.angle.empty())
        fail(elbowNeeds);
    checkInTable("angle", texts.angle, sharpElbowAngles, inDegrees, fitting.warnings);
    // The elbow's table starts at 0°, so radians stay inside it: π/2 is 1,57°.
    constexpr double smallestTurn = 5; // degrees
    if (const std::optional<double> angle = text::numberOf(texts.angle);
        angle && *angle > 0 && *angle < smallestTurn)
        fitting.warnings.push_back(
            "angle = " + std::string(texts.angle) +
            ": поворот меньше 5°; angle задаётся в градусах, а не в радианах");
    const Readout readout =
        sharpElbowReadout({texts.angle, correction.has_value(), correction.value_or("")});
    return coefficientOf(readout, readout.emptied() ? "angle «" + std::string(texts.angle) +
                                                          "»: ожидается угол от 0 до 180 градусов"
                                                    : std::string(correctionNotGiven));
}

std::string zElbow(const FittingTexts& texts, Fitting& fitting) {
    const std::optional<std::string> correction = elbowCorrection(texts, fitting);
    const auto keepRatio = [&fitting](const std::string& ratio) {
        fitting.derived.push_back({zElbowRatioCaption, ratio});
    };
    if (texts.size && !texts.length.empty()) {
        // l/b as the length edit writes it; a round section's b is its diameter.
        const DuctSize& size = *texts.size;
        const std::string_view sideB = size.round ? size.first : size.second;
        const std::string ratio = zElbowRatioText(texts.length, sideB);
        checkInTable(zElbowRatioCaption, ratio, zElbowLengthRatios,
                     "length задаётся в м, size — в мм", fitting.warnings);
        if (!correction) {
            keepRatio(ratio);
            return coefficientOf(zElbowReadout({ratio, false, "", "", ""}, keepRatio), zElbowNeeds);
        }
        return coefficientOf(
            zElbowReadout({ratio, true, *correction, texts.length, sideB}, keepRatio),
            correctionNotGiven);
    }
    if (texts.n.empty())
        fail(zElbowNeeds);
    checkInTable("n", texts.n, zElbowLengthRatios, "n = l/b", fitting.warnings);
    if (!correction)
        return coefficientOf(zElbowReadout({texts.n, false, "", "", ""}, keepRatio), zElbowNeeds);
    // l/b typed with a C of its own: the window derives l/b from the sides then,
    // so the look-up is called with the typed ratio directly.
    if (!passesTextTest(*correction))
        fail(correctionNotGiven);
    return displayText(zElbowCoefficient(parseNumber(texts.n), parseNumber(*correction)));
}

std::string other(const FittingTexts& texts) {
    if (texts.zeta.empty())
        fail(otherNeeds);
    return displayText(parseNumber(texts.zeta));
}

} // namespace

Fitting fittingOf(Element element, const FittingTexts& texts) {
    Fitting fitting;
    switch (element) {
    case Element::InletConfusor:
        fitting.coefficient = inletConfusor(texts, fitting);
        break;
    case Element::Confusor:
        fitting.coefficient = confusor(texts, fitting);
        break;
    case Element::Contraction:
        fitting.coefficient = suddenChange(SuddenChange::Contraction, texts, fitting);
        break;
    case Element::Diffuser:
        fitting.coefficient = diffuser(texts, fitting);
        break;
    case Element::Expansion:
        fitting.coefficient = suddenChange(SuddenChange::Expansion, texts, fitting);
        break;
    case Element::Bend:
        fitting.coefficient = bend(texts, fitting);
        break;
    case Element::Elbow:
        fitting.coefficient = elbow(texts, fitting);
        break;
    case Element::ZElbow:
        fitting.coefficient = zElbow(texts, fitting);
        break;
    case Element::Other:
        fitting.coefficient = other(texts);
        break;
    case Element::Duct:
    case Element::Device:
    case Element::TeePass:
    case Element::TeeBranch:
        break;
    }
    return fitting;
}

} // namespace velor::duct
