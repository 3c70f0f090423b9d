#pragma once

#include "network/network_run.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The section table's columns, in their order, each decided here once: its
// name in the CSV, its heading in the workbook (the classic table's), what it
// holds of a section and the places a figure is rounded to. The CSV and the
// workbook both write them from this list.

namespace velor::network {

// Places each figure of the section table is rounded to, besides those of
// the route's figures.
inline constexpr int flowPlaces = 2;
inline constexpr int zetaPlaces = 3;
inline constexpr int lengthPlaces = 3; // a duct's lengths summed over its rows
inline constexpr int residualPlaces = 1;
inline constexpr int sharePlaces = 4;
inline constexpr int diameterPlaces = 1;

// What one column holds for a section: a figure when it has one, else a text
// (empty for nothing).
struct SectionCell {
    std::optional<double> figure;
    std::string_view text;
};

// Where a column is written: the CSV carries every figure a program may
// read; the printed table the classic columns, with what a reader needs
// besides (the equivalent diameter, a diaphragm's opening).
enum class ShownIn { Both, File, Report };

struct SectionColumn {
    std::string_view name;    // the CSV's
    std::string_view heading; // the workbook's
    int places = 0;           // a figure's
    // How a section's cell is had; room holds a text made for it.
    SectionCell (*of)(const WorkedNetwork& network, const Section& section, std::string& room);
    // The workbook shows the figure as rounded, not padded to the places
    // (flows and lengths are whole as a rule).
    bool shownAsIs = false;
    // The workbook writes a text that reads as a number as one.
    bool textMayBeNumber = false;
    bool centered = false;    // in the workbook
    bool residual = false;    // red in the workbook above the tolerance
    bool figureColumn = true; // as wide as a figure in the workbook
    ShownIn shownIn = ShownIn::Both;

    bool inFile() const { return shownIn != ShownIn::Report; }
    bool inReport() const { return shownIn != ShownIn::File; }
};

// A section's own warnings, then its rows'.
std::vector<std::string> warningsOf(const Section& section);

// Σζ = Z/Pд of a section; nothing without both.
std::optional<double> zetaSum(const Section& section);

// dэкв of a section's duct, mm: a rectangle's 2ab/(a+b), a circle's d.
std::optional<double> equivalentDiameterOf(const Section& section);

extern const std::array<SectionColumn, 23> sectionColumns;

// The column of this CSV name; a name not in the list is a mistake of the
// caller's (std::logic_error).
const SectionColumn& sectionColumn(std::string_view name);

} // namespace velor::network
