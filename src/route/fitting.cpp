#include "route/fitting.h"

#include "contraction/contraction_readouts.h"
#include "direction/bend.h"
#include "direction/direction_readouts.h"
#include "direction/z_elbow.h"
#include "expansion/expansion_readouts.h"
#include "geometry/transition_search.h"
#include "lookup/checked_arithmetic.h"
#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "route/row_error.h"

namespace velor::route {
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

constexpr std::string_view correctionNotGiven = "коэффициент C должен быть больше нуля";

[[noreturn]] void missing(std::string_view what) {
    throw RowError("не хватает данных: " + std::string(what));
}

// A message box's text on one line.
std::string oneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line)
        if (c == '\r')
            c = ' ';
    return line;
}

// The coefficient shown; else the row fails with the calculator's own request
// for an input, or with why not.
std::string coefficientOf(const Readout& readout,
                          std::string_view whyNot = "не хватает данных для К.М.С.") {
    if (readout.shown)
        return *readout.shown;
    throw RowError(oneLine(readout.asks() ? readout.request : whyNot));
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
GivenText givenOf(const FittingTexts& texts) {
    if (!texts.length.empty())
        return {texts.length, false};
    if (!texts.angle.empty())
        return {texts.angle, true};
    missing("для перехода по сечениям нужен length или angle");
}

[[noreturn]] void sectionsFailTheirTest() {
    throw RowError("сечение size или size2 не прошло проверку: размеры должны быть больше нуля");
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

TransitionInputs confusorSearch(const FittingTexts& texts, Fitting& fitting) {
    const TransitionSections sections = sectionsOf(texts, SectionUse::WithEquivalentDiameter);
    if (contractionLooksSwapped(sections))
        fitting.warnings.push_back(oneLine(confusorDoubt));
    TransitionInputs inputs;
    inputs.ratio = *confusorInputs(sections, givenOf(texts),
                                   [&inputs](const std::string& angle) { inputs.angle = angle; });
    fitting.derived.push_back({angleCaption, inputs.angle});
    fitting.derived.push_back({confusorRatioCaption, inputs.ratio});
    return inputs;
}

std::string inletConfusor(const FittingTexts& texts, Fitting& fitting) {
    InletMounting mounting = InletMounting::Flush;
    if (texts.mounting == "free")
        mounting = InletMounting::Free;
    else if (!texts.mounting.empty() && texts.mounting != "flush")
        throw RowError("mounting: ожидается flush или free, а не «" + std::string(texts.mounting) +
                       "»");
    if (texts.n.empty() && hasSections(texts)) {
        const TransitionInputs inputs = confusorSearch(texts, fitting);
        return coefficientOf(inletConfusorReadout(mounting, inputs.angle, inputs.ratio));
    }
    return coefficientOf(inletConfusorReadout(mounting, texts.angle, texts.n));
}

std::string confusor(const FittingTexts& texts, Fitting& fitting) {
    if (texts.n.empty() && hasSections(texts)) {
        const TransitionInputs inputs = confusorSearch(texts, fitting);
        return coefficientOf(confusorReadout(inputs.angle, inputs.ratio));
    }
    return coefficientOf(confusorReadout(texts.angle, texts.n));
}

std::string diffuser(const FittingTexts& texts, Fitting& fitting) {
    constexpr std::string_view inputsMissing =
        "нужны angle и n, или size, size2 и length либо angle";
    if (texts.n.empty() && hasSections(texts)) {
        // The window's note: the rectangular table only between two rectangles.
        const auto section = !texts.size->round && !texts.size2->round
                                 ? DiffuserSection::Rectangular
                                 : DiffuserSection::Round;
        const TransitionSections sections = sectionsOf(texts, SectionUse::AreaAndSize);
        if (expansionLooksSwapped(sections))
            fitting.warnings.push_back(oneLine(diffuserDoubt));
        std::string angle;
        const std::string ratio = *diffuserInputs(
            sections, givenOf(texts), [&angle](const std::string& shown) { angle = shown; });
        fitting.derived.push_back({angleCaption, angle});
        fitting.derived.push_back({diffuserRatioCaption, ratio});
        return coefficientOf(diffuserReadout(section, angle, ratio), inputsMissing);
    }
    bool rectangular = texts.shape == "rect";
    if (texts.size)
        rectangular = !texts.size->round && (!texts.size2 || !texts.size2->round);
    return coefficientOf(
        diffuserReadout(rectangular ? DiffuserSection::Rectangular : DiffuserSection::Round,
                        texts.angle, texts.n),
        inputsMissing);
}

// "Внезапное сужение" and "Внезапное расширение": n as typed, or the ratio of
// the sections' plain areas; any failure of that last step is a zero division
// to the user, as in the window.
std::string suddenChange(SuddenChange change, const FittingTexts& texts, Fitting& fitting) {
    const bool contraction = change == SuddenChange::Contraction;
    const auto readout = contraction ? suddenContractionReadout : suddenExpansionReadout;
    if (!texts.n.empty() || !hasSections(texts))
        return coefficientOf(readout(texts.n));

    const std::optional<PlainAreas> areas =
        readPlainAreas(sectionTextsOf(*texts.size), sectionTextsOf(*texts.size2));
    if (!areas)
        sectionsFailTheirTest();
    const SuddenRatio ratio = suddenRatioOf(change, *areas);
    if (ratio.looksSwapped())
        fitting.warnings.push_back(
            oneLine(contraction ? suddenContractionDoubt : suddenExpansionDoubt));
    try {
        const std::string ratioText = suddenRatioText(ratio);
        fitting.derived.push_back(
            {contraction ? contractionRatioCaption : expansionRatioCaption, ratioText});
        return coefficientOf(readout(ratioText));
    } catch (const Failure&) {
        throw RowError(std::string(suddenChangeFailed));
    }
}

// C of a rectangular section as the side edits write it into the C box.
std::string correctionOfSize(const DuctSize& size, Fitting& fitting) {
    std::optional<std::string> correction = correctionOfSides(size.first, size.second);
    if (!correction)
        sectionsFailTheirTest();
    fitting.derived.push_back({correctionCaption, *correction});
    return *correction;
}

std::string bend(const FittingTexts& texts, Fitting& fitting) {
    const auto keepRatio = [&fitting](const std::string& ratio) {
        fitting.derived.push_back({bendRatioCaption, ratio});
    };
    const bool rectangularSize = texts.size && !texts.size->round;
    if (rectangularSize && !texts.radius.empty()) {
        // The sides win over a typed C, and R/Dэкв follows from R and them. The
        // list's own text is replaced by theirs, so any will do until then.
        const std::string correction = correctionOfSize(*texts.size, fitting);
        return coefficientOf(
            bendReadout({texts.angle, texts.n.empty() ? "1" : texts.n, true, texts.size->first,
                         texts.size->second, texts.radius, correction},
                        keepRatio),
            "нужен angle");
    }
    if (texts.size && texts.size->round && !texts.radius.empty()) {
        // A round section's Dэкв is its diameter; the look-up takes the
        // unrounded R/Dэкв, as it does from a rectangle's sides.
        if (texts.angle.empty())
            missing("нужен angle");
        const double angle = parseNumber(texts.angle);
        const double radiusRatio = storedAsDouble(
            quotient(parseNumber(texts.radius), static_cast<long double>(texts.size->a)));
        keepRatio(displayText(shownRadiusRatio(radiusRatio)));
        return displayText(bendCoefficient(angle, radiusRatio, 1));
    }
    if (rectangularSize) {
        const std::string correction = correctionOfSize(*texts.size, fitting);
        return coefficientOf(
            bendReadout({texts.angle, texts.n, true, "", "", "", correction}, keepRatio),
            "нужны angle и n (R/Dэкв), или radius и size");
    }
    const bool typedCorrection = !texts.size && !texts.correction.empty();
    return coefficientOf(
        bendReadout({texts.angle, texts.n, typedCorrection, "", "", "", texts.correction},
                    keepRatio),
        "нужны angle и n (R/Dэкв), или radius и size");
}

// C of an elbow: 1 for a round section; from a rectangle's sides as the side
// edits write it, unless C is typed after them; or typed for a fitting given
// without a size.
std::optional<std::string> elbowCorrection(const FittingTexts& texts, Fitting& fitting) {
    if (!texts.correction.empty() && (!texts.size || !texts.size->round))
        return std::string(texts.correction);
    if (texts.size && !texts.size->round)
        return correctionOfSize(*texts.size, fitting);
    return std::nullopt;
}

std::string elbow(const FittingTexts& texts, Fitting& fitting) {
    const std::optional<std::string> correction = elbowCorrection(texts, fitting);
    const Readout readout =
        sharpElbowReadout({texts.angle, correction.has_value(), correction.value_or("")});
    return coefficientOf(readout, readout.emptied() ? "нужен angle" : correctionNotGiven);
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
        if (!correction) {
            keepRatio(ratio);
            return coefficientOf(zElbowReadout({ratio, false, "", "", ""}, keepRatio));
        }
        return coefficientOf(
            zElbowReadout({ratio, true, *correction, texts.length, sideB}, keepRatio),
            correctionNotGiven);
    }
    // The round look-up, or its request for l/b when there is none.
    if (!correction || texts.n.empty())
        return coefficientOf(zElbowReadout({texts.n, false, "", "", ""}, keepRatio));
    // l/b typed with a C of its own: the window derives l/b from the sides then,
    // so the look-up is called with the typed ratio directly.
    if (!passesTextTest(*correction))
        throw RowError(std::string(correctionNotGiven));
    return displayText(zElbowCoefficient(parseNumber(texts.n), parseNumber(*correction)));
}

std::string other(const FittingTexts& texts) {
    if (texts.zeta.empty())
        missing("для other нужен zeta");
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
        break;
    }
    return fitting;
}

} // namespace velor::route
