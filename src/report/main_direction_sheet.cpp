/*
 * Writes the sheet "Магистраль": a heading row, one row per pressure point (name, distance, loss),
 * and a scatter chart of those cells placed to their right. The points come from
 * mainDirectionPoints, which reads each row's total from the same KeptRowNumbers that "Элементы"
 * is written from, so both sheets agree. With no main direction, the sheet holds one line saying
 * so and no chart or page setup. The chart's ranges count on the points filling rows 1 onward,
 * straight under the one heading row.
 */
#include "report/main_direction_sheet.h"

#include "duct/columns.h"
#include "duct/element.h"
#include "duct/row_figures_text.h"
#include "network/main_direction_points.h"
#include "report/sheet_writer.h"
#include "table/output_failure.h"
#include "text/with_comma.h"

#include <cmath>
#include <string>
#include <vector>

namespace velor::report {
namespace {

constexpr const char* sheetName = "Магистраль";

// The points along the main direction, each row's total as the sheet
// "Элементы" shows it.
std::vector<network::PressurePoint> pointsOf(const network::WorkedNetwork& network,
                                             const KeptRowNumbers& rows) {
    // A row past the kept ones gets noFigure. When the network was too big for a sheet, every row
    // is past them. Like any NaN total, noFigure reaches mainDirectionPoints as no figure.
    return network::mainDirectionPoints(network, [&rows](std::size_t row) {
        const double total =
            row < rows.size() ? rows.numbers(row).figures[RowNumbers::total] : noFigure;
        return std::isnan(total) ? std::nullopt : std::optional<double>(total);
    });
}

void addChart(Workbook& book, lxw_worksheet* sheet,
              const std::vector<network::PressurePoint>& points,
              const network::NetworkSummary& summary) {
    lxw_chart* chart = workbook_add_chart(book.get(), LXW_CHART_SCATTER_STRAIGHT_WITH_MARKERS);
    if (!chart)
        throw table::OutputFailure("не удалось добавить диаграмму книги .xlsx");
    lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
    if (!series)
        throw table::OutputFailure("не удалось добавить ряд диаграммы книги .xlsx");
    // The heading is row 0, so the points fill rows 1 to points.size(). Five points span rows 1 to
    // 5. Column 1 is x and column 2 is y.
    const auto last = static_cast<lxw_row_t>(points.size());
    chart_series_set_categories(series, sheetName, 1, 1, last, 1);
    chart_series_set_values(series, sheetName, 1, 2, last, 2);
    chart_series_set_name(series, "ΣΔP, Па");
    lxw_chart_marker_type marker = LXW_CHART_MARKER_CIRCLE;
    chart_series_set_marker_type(series, marker);
    chart_series_set_marker_size(series, 4);
    // Each section's end labelled with its number (as text: not every viewer
    // reads a label from a cell), the points within a section without.
    std::vector<lxw_chart_data_label> labels(points.size());
    // Both vectors are sized before the loop. So the label values, which point into texts, do not
    // move while it fills them.
    std::vector<std::string> texts(points.size());
    std::vector<lxw_chart_data_label*> pointers;
    for (std::size_t at = 0; at < points.size(); ++at) {
        // The first point, the fan at 0 m, and any unnamed point inside a section get a hidden
        // label.
        if (points[at].name.empty() || at == 0) {
            labels[at].hide = LXW_TRUE;
        } else {
            texts[at] = points[at].name;
            labels[at].value = texts[at].data();
        }
        pointers.push_back(&labels[at]);
    }
    // chart_series_set_labels_custom reads the list up to a null pointer.
    pointers.push_back(nullptr);
    check(chart_series_set_labels_custom(series, pointers.data()));
    chart_series_set_labels_position(series, LXW_CHART_LABEL_POSITION_ABOVE);
    // The title says "не менее" on the same condition as the summary line.
    const std::string title = std::string("Потери давления по магистрали: ") +
                              (network::lossesWhole(summary) ? "" : "не менее ") +
                              duct::figureText(summary.mainLoss, duct::pressurePlaces) + " Па";
    chart_title_set_name(chart, title.c_str());
    lxw_chart_font titleFont{};
    titleFont.size = 12;
    // LXW_EXPLICIT_FALSE sets the title to not bold; a plain zero would leave the default.
    titleFont.bold = LXW_EXPLICIT_FALSE;
    chart_title_set_name_font(chart, &titleFont);
    chart_axis_set_name(chart->x_axis, "Расстояние от вентилятора, м");
    chart_axis_set_name(chart->y_axis, "Потери давления от вентилятора, Па");
    // Both axes start at 0, so the fan's point sits at the corner.
    chart_axis_set_min(chart->x_axis, 0);
    chart_axis_set_min(chart->y_axis, 0);
    chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    lxw_chart_options placement{};
    placement.x_scale = 1.8;
    placement.y_scale = 1.6;
    // The chart is anchored at row 1, column 4, with one column clear of the table's three.
    check(worksheet_insert_chart_opt(sheet, 1, 4, chart, &placement));
}

} // namespace

void writeMainDirection(Workbook& book, CellStyles& styles, const network::WorkedNetwork& network,
                        const KeptRowNumbers& rows) {
    // Kept in memory, not spooled as the large sheets are: the chart's points
    // are taken from its cells when the workbook is written.
    lxw_worksheet* sheet = book.addSheetKeptInMemory(sheetName);
    SheetWriter cells(sheet);
    cells.nextRow();
    cells.linesHigh(2);
    lxw_format* heading = styles({.bold = true, .wrap = true, .center = true});
    cells.heading(0, "Участок", heading);
    cells.wrappedHeading(1, "Расстояние от вентилятора, м", heading);
    cells.wrappedHeading(2, "ΣΔP, Па", heading);
    cells.fits(1, 12);
    cells.fits(2, 11);
    // With no main direction, there are no points to chart. Widths are set and nothing more is
    // done.
    if (network.mainDirection.empty()) {
        cells.nextRow();
        cells.text(0, network::noMainDirection, styles({}));
        cells.setWidths();
        return;
    }
    const std::vector<network::PressurePoint> points = pointsOf(network, rows);
    lxw_format* distance = styles({.places = asIs});
    lxw_format* loss = styles({.places = duct::pressurePlaces});
    for (const network::PressurePoint& point : points) {
        cells.nextRow();
        cells.text(0, point.name, styles({}));
        cells.number(1, point.distance, distance);
        // The loss goes through duct::shownFigure at pressurePlaces, the places its cell format
        // shows.
        cells.number(2, duct::shownFigure(point.loss, duct::pressurePlaces), loss);
    }
    addChart(book, sheet, points, network.summary);
    cells.setWidths();
    // The table and its chart on one page across.
    constexpr uint8_t a4 = 9;
    worksheet_set_paper(sheet, a4);
    worksheet_set_landscape(sheet);
    // Both 1s fit the table and the chart onto a single page.
    worksheet_fit_to_pages(sheet, 1, 1);
}

} // namespace velor::report
