#include "report/main_direction_sheet.h"

#include "duct/row_figures_text.h"
#include "report/sheet_writer.h"
#include "table/output_failure.h"

namespace velor::report {
namespace {

constexpr const char* sheetName = "Магистраль";

void addChart(Workbook& book, lxw_worksheet* sheet, lxw_row_t last,
              const network::NetworkSummary& summary) {
    lxw_chart* chart = workbook_add_chart(book.get(), LXW_CHART_LINE);
    if (!chart)
        throw table::OutputFailure("не удалось добавить диаграмму книги .xlsx");
    lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
    if (!series)
        throw table::OutputFailure("не удалось добавить ряд диаграммы книги .xlsx");
    chart_series_set_categories(series, sheetName, 1, 0, last, 0);
    chart_series_set_values(series, sheetName, 1, 1, last, 1);
    chart_series_set_name(series, "ΣΔP, Па");
    chart_series_set_marker_type(series, LXW_CHART_MARKER_CIRCLE);
    const std::string title = std::string("Потери давления по магистрали: ") +
                              (network::lossesWhole(summary) ? "" : "не менее ") +
                              duct::figureText(summary.mainLoss, duct::pressurePlaces) + " Па";
    chart_title_set_name(chart, title.c_str());
    lxw_chart_font titleFont{};
    titleFont.size = 12;
    titleFont.bold = LXW_EXPLICIT_FALSE;
    chart_title_set_name_font(chart, &titleFont);
    chart_axis_set_name(chart->x_axis, "Участки магистрали от вентилятора");
    chart_axis_set_name(chart->y_axis, "Па");
    chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    lxw_chart_options placement{};
    placement.x_scale = 1.6;
    placement.y_scale = 1.4;
    check(worksheet_insert_chart_opt(sheet, 1, 3, chart, &placement));
}

} // namespace

void writeMainDirection(Workbook& book, CellStyles& styles, const network::WorkedNetwork& network) {
    lxw_worksheet* sheet = book.addSheet(sheetName);
    SheetWriter cells(sheet);
    cells.nextRow();
    lxw_format* heading = styles({.bold = true});
    cells.heading(0, "Участок", heading);
    cells.heading(1, "ΣΔP, Па", heading);
    cells.fits(1, 11);
    const std::vector<std::size_t>& path = network.mainDirection;
    lxw_format* figure = styles({.places = duct::pressurePlaces});
    for (const std::size_t index : path) {
        const network::Section& section = network.sections[index];
        cells.nextRow();
        cells.text(0, section.name, styles({}));
        cells.number(1,
                     section.pathLoss ? duct::shownFigure(*section.pathLoss, duct::pressurePlaces)
                                      : noFigure,
                     figure);
    }
    if (path.empty()) {
        cells.nextRow();
        cells.text(0, network::noMainDirection, styles({}));
    } else {
        addChart(book, sheet, cells.row(), network.summary);
    }
    cells.setWidths();
    // The table and its chart on one page across.
    constexpr uint8_t a4 = 9;
    worksheet_set_paper(sheet, a4);
    worksheet_set_landscape(sheet);
    worksheet_fit_to_pages(sheet, 1, 1);
}

} // namespace velor::report
