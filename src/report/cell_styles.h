#pragma once

#include "report/workbook.h"

#include <map>
#include <tuple>

// The few looks a report's cells have, each made once per workbook: a number
// shown to so many places or as it is, a mark that fills a row, bold, red.

namespace velor::report {

// Places of a number as its CSV shows it; text for text cells, asIs for a
// number shown in Excel's general format.
inline constexpr int text = -2;
inline constexpr int asIs = -1;

enum class Fill { None, Error, Warning };

struct CellStyle {
    int places = text;
    Fill fill = Fill::None;
    bool bold = false;
    bool red = false;
    const char* numberFormat = nullptr; // instead of the places'
    bool wrap = false;                  // long texts in lines, at the top of the cell
    bool center = false;

    auto key() const { return std::tuple(places, fill, bold, red, numberFormat, wrap, center); }
};

class CellStyles {
public:
    explicit CellStyles(Workbook& book) : m_book(book) {}
    // Nothing for a cell in the default look.
    lxw_format* operator()(const CellStyle& style);

private:
    Workbook& m_book;
    std::map<decltype(CellStyle{}.key()), lxw_format*> m_made;
};

} // namespace velor::report
