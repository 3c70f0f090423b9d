#include "duct/element.h"

#include "text/name_folding.h"

#include <array>

namespace velor::duct {
namespace {

constexpr std::array names{
    ElementName{Element::Duct, "duct", "прямой участок воздуховода", {"воздуховод"}},
    ElementName{Element::InletConfusor,
                "inlet-confusor",
                "конфузор входной",
                {"входной конфузор", "конфузор входной"}},
    ElementName{Element::Confusor, "confusor", "конфузор", {"конфузор"}},
    ElementName{Element::Contraction, "contraction", "внезапное сужение", {"внезапное сужение"}},
    ElementName{Element::Diffuser, "diffuser", "диффузор", {"диффузор"}},
    ElementName{Element::Expansion, "expansion", "внезапное расширение", {"внезапное расширение"}},
    ElementName{Element::Bend, "bend", "отвод", {"отвод"}},
    ElementName{Element::Elbow, "elbow", "колено с острыми кромками на повороте", {"колено"}},
    // "утка": what fitters call a z-shaped offset. The Z stays Latin: a Cyrillic
    // "з" is no look-alike of it.
    ElementName{Element::ZElbow, "z-elbow", "колено z-образное", {"z-колено", "утка"}},
    ElementName{Element::Other,
                "other",
                "местное сопротивление с заданным К.М.С.",
                {"местное сопротивление"}},
    ElementName{Element::Device,
                "device",
                "оборудование с заданным перепадом давления dp, Па",
                {"оборудование"}},
    ElementName{Element::TeePass,
                "tee-pass",
                "тройник на проход (в сети: velor-calc network)",
                {"тройник на проход"}},
    ElementName{Element::TeeBranch,
                "tee-branch",
                "тройник на ответвление (в сети: velor-calc network)",
                {"тройник на ответвление"}},
};

} // namespace

std::span<const ElementName> elementNames() {
    return names;
}

std::optional<Element> elementNamed(std::string_view name) {
    // Every row names its element: the English names as written need no
    // folding, and are told apart by their first letter before they are compared.
    for (const ElementName& entry : names) {
        if (!name.empty() && entry.name.front() == name.front() && entry.name == name)
            return entry.element;
    }
    const text::FoldedName folded(name);
    if (!folded.fits() || folded.text().empty())
        return std::nullopt;
    for (const ElementName& entry : names) {
        if (entry.name == folded.text() || entry.russianNames[0] == folded.text() ||
            entry.russianNames[1] == folded.text())
            return entry.element;
    }
    return std::nullopt;
}

} // namespace velor::duct
