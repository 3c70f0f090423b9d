#include "report/cell_styles.h"

#include <string>

namespace velor::report {
namespace {

constexpr lxw_color_t errorFill = 0xFFC7CE;   // light red
constexpr lxw_color_t warningFill = 0xFFEB9C; // light yellow
constexpr lxw_color_t redText = 0xC00000;

std::string placesFormat(int places) {
    return places == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(places), '0');
}

} // namespace

lxw_format* CellStyles::operator()(const CellStyle& style) {
    // A format like the default one is looked up by all its properties at
    // every cell that uses it: such cells go without.
    if (style.key() == CellStyle{.places = asIs}.key() || style.key() == CellStyle{}.key())
        return nullptr;
    const auto key = style.key();
    if (const auto made = m_made.find(key); made != m_made.end())
        return made->second;
    lxw_format* format = m_book.addFormat();
    if (style.numberFormat)
        format_set_num_format(format, style.numberFormat);
    else if (style.places >= 0)
        format_set_num_format(format, placesFormat(style.places).c_str());
    if (style.fill != Fill::None)
        format_set_bg_color(format, style.fill == Fill::Error ? errorFill : warningFill);
    if (style.bold)
        format_set_bold(format);
    if (style.red)
        format_set_font_color(format, redText);
    if (style.wrap) {
        format_set_text_wrap(format);
        format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
    }
    if (style.center)
        format_set_align(format, LXW_ALIGN_CENTER);
    m_made.emplace(key, format);
    return format;
}

} // namespace velor::report
