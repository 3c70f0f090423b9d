#include "duct/columns.h"

#include "table/heading_name.h"
#include "text/name_folding.h"

#include <algorithm>
#include <utility>

namespace velor::duct {
namespace {

constexpr ColumnName columns[] = {
    {"element", {"элемент"}},
    {"flow", {"расход"}},
    {"size", {"сечение", "размер"}},
    {"size2", {"сечение2", "сечение 2", "размер2", "размер 2"}},
    {"length", {"длина"}},
    {"angle", {"угол"}},
    {"n", {}},
    {"radius", {"радиус"}},
    // The Cyrillic "С" looks the same as the handbooks' C, and is what a
    // Russian keyboard types.
    {"c", {"с"}},
    {"mounting", {"установка"}},
    {"shape", {"форма"}},
    {"zeta", {"кмс", "к.м.с.", "ζ"}},
    {"roughness", {"шероховатость"}},
    {"dp", {"δp", "перепад давления"}},
    {"temperature", {"температура"}},
    {"vmax", {}},
    {"zeta_section", {"ζ к участку", "кмс к участку", "к.м.с. к участку"}},
    {"parent", {"предыдущий", "предыдущий участок", "родитель"}},
    {"section", {"участок", "№ участка", "участок №", "номер участка"}},
    {"coefficient", {"коэффициент"}},
    {"velocity", {"скорость"}},
    {"dynamic_pressure", {"динамическое давление"}},
    {"lambda", {"λ", "лямбда"}},
    {"friction", {"удельные потери"}},
    {"loss", {"потери"}},
    {"total", {"итого"}},
    {"error", {"ошибка"}},
    {"warning", {"предупреждение"}},
};

constexpr bool inTheirOrder() {
    std::size_t at = 0;
    for (const std::string_view input : inputColumns) {
        if (columns[at++].name != input)
            return false;
    }
    for (const std::string_view computed : computedColumns) {
        if (columns[at++].name != computed)
            return false;
    }
    return at == std::size(columns);
}
static_assert(inTheirOrder());

// The known column a folded name is one of the names of.
const ColumnName* columnOf(const text::FoldedName& folded) {
    const std::string_view text = folded.text();
    if (!folded.fits() || text.empty()) // no name: not one of the empty places of russianNames
        return nullptr;
    for (const ColumnName& column : columns) {
        if (column.name == text || std::find(column.russianNames.begin(), column.russianNames.end(),
                                             text) != column.russianNames.end())
            return &column;
    }
    return nullptr;
}

constexpr const ColumnName& columnCalled(std::string_view name) {
    for (const ColumnName& column : columns)
        if (column.name == name)
            return column;
    throw "no such column";
}

// The classic aerodynamic table's L is the flow and its l the length: the one
// name whose case tells the columns apart.
constexpr std::pair<std::string_view, const ColumnName*> caseKeptNames[] = {
    {"L", &columnCalled("flow")}, {"l", &columnCalled("length")}};

// The known column a heading names, its unit aside.
const ColumnName* columnOfHeading(std::string_view heading) {
    const std::string_view name = table::headingName(heading);
    for (const auto& [kept, column] : caseKeptNames)
        if (name == kept)
            return column;
    return columnOf(text::FoldedName(name));
}

template <std::size_t size>
std::optional<std::size_t> placeAmong(std::string_view name,
                                      const std::string_view (&names)[size]) {
    // A header in English as velor-calc writes it needs no folding.
    for (std::size_t place = 0; place < size; ++place) {
        if (names[place] == name)
            return place;
    }
    const ColumnName* column = columnOfHeading(name);
    if (!column)
        return std::nullopt;
    for (std::size_t place = 0; place < size; ++place) {
        if (names[place] == column->name)
            return place;
    }
    return std::nullopt;
}

// A name's characters (code points) for counting edits; a byte of no
// well-formed sequence counts as a character of its own.
struct Characters {
    std::array<char32_t, text::FoldedName::room> codes{};
    std::size_t size = 0;
    std::size_t words = 1;
};

Characters charactersOf(std::string_view text) {
    Characters characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = lead;
        bool wellFormed = at + length <= text.size() && length > 1;
        for (std::size_t index = 1; wellFormed && index < length; ++index)
            wellFormed = (static_cast<unsigned char>(text[at + index]) & 0xC0) == 0x80;
        if (wellFormed) {
            code = lead & (0x7F >> length);
            for (std::size_t index = 1; index < length; ++index)
                code = (code << 6) | (static_cast<unsigned char>(text[at + index]) & 0x3F);
            at += length;
        } else {
            ++at;
        }
        if (code == ' ')
            ++characters.words;
        characters.codes[characters.size++] = code;
    }
    return characters;
}

// Edits that turn one name into the other: a character put in, taken out,
// changed, or two neighbours swapped ("lenght") count one each.
std::size_t editsBetween(const Characters& from, const Characters& to) {
    std::array<std::size_t, text::FoldedName::room + 1> beforeLast{};
    std::array<std::size_t, text::FoldedName::room + 1> last{};
    std::array<std::size_t, text::FoldedName::room + 1> row{};
    for (std::size_t column = 0; column <= to.size; ++column)
        last[column] = column;
    for (std::size_t line = 1; line <= from.size; ++line) {
        row[0] = line;
        for (std::size_t column = 1; column <= to.size; ++column) {
            const bool same = from.codes[line - 1] == to.codes[column - 1];
            std::size_t edits = std::min(
                {last[column] + 1, row[column - 1] + 1, last[column - 1] + (same ? 0 : 1)});
            if (line > 1 && column > 1 && from.codes[line - 1] == to.codes[column - 2] &&
                from.codes[line - 2] == to.codes[column - 1])
                edits = std::min(edits, beforeLast[column - 2] + 1);
            row[column] = edits;
        }
        beforeLast = last;
        last = row;
    }
    return last[to.size];
}

// How many edits a mistyped name may be from a known one: none from a name of
// one or two letters (a column "x" is not a mistyped "n" or "c"), one from a
// name of up to five ("cost" is not "loss", "data" not "zeta"), two from a
// longer one. The words must be as many: "участок 2" is a column of its own,
// not a mistyped "участок".
std::size_t editsAllowed(std::size_t knownLength) {
    return knownLength <= 2 ? 0 : knownLength <= 5 ? 1 : 2;
}

} // namespace

std::span<const ColumnName> columnNames() {
    return columns;
}

std::optional<std::string_view> columnNamed(std::string_view name) {
    if (const ColumnName* column = columnOfHeading(name))
        return column->name;
    return std::nullopt;
}

std::optional<std::size_t> inputColumnNamed(std::string_view name) {
    return placeAmong(name, inputColumns);
}

std::optional<std::size_t> computedColumnNamed(std::string_view name) {
    return placeAmong(name, computedColumns);
}

std::optional<std::string_view> columnNearTo(std::string_view name) {
    const text::FoldedName folded(table::headingName(name));
    if (!folded.fits() || folded.text().empty() || columnOfHeading(name))
        return std::nullopt;
    const Characters given = charactersOf(folded.text());
    std::optional<std::string_view> nearest;
    std::size_t fewestEdits = 3;
    const auto weigh = [&](std::string_view known) {
        const Characters characters = charactersOf(known);
        const std::size_t allowed = std::min(editsAllowed(characters.size), fewestEdits - 1);
        if (characters.words != given.words ||
            std::max(characters.size, given.size) - std::min(characters.size, given.size) > allowed)
            return;
        const std::size_t edits = editsBetween(given, characters);
        if (edits <= allowed) {
            nearest = known;
            fewestEdits = edits;
        }
    };
    for (const ColumnName& column : columns) {
        weigh(column.name);
        for (const std::string_view russian : column.russianNames) {
            if (!russian.empty())
                weigh(russian);
        }
    }
    return nearest;
}

} // namespace velor::duct
