/*
 * Writes a calculation to a landscape A4 PDF: first the table of sections, drawn cell by cell by
 * TablePrinter, then the chart on a page of its own. TablePrinter measures every column once in
 * its constructor, using the printer's font metrics. Its print() then fills pages with the
 * heading, the header line and as many rows as fit, repeating the heading and header on each page.
 * exportPdf owns the QPrinter and QPainter, begins painting before both parts and ends it after
 * them, and reports a failure at either end through why.
 */
#include "network_window/pdf_export.h"

#include <QAbstractItemModel>
#include <QChart>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <vector>

namespace velor::network_window {
namespace {

// Type of 8 points, the least the printed workbook uses too.
constexpr double typePoints = 8;

// Draws a QAbstractItemModel as a boxed table with the painter it is given, switching that painter
// to the 8-point type; the printer, painter and model must outlive it.
class TablePrinter {
public:
    TablePrinter(QPrinter& printer, QPainter& painter, const QAbstractItemModel& table)
        : m_printer(printer), m_painter(painter), m_table(table) {
        QFont type = painter.font();
        type.setPointSizeF(typePoints);
        painter.setFont(type);
        const QFontMetrics metrics(type, &printer);
        // A line is half again the font's height, and each cell keeps one average character of
        // padding at either side, all in printer device units.
        m_lineHeight = metrics.height() * 3 / 2;
        m_padding = metrics.averageCharWidth();
        QFont bold = type;
        bold.setBold(true);
        const QFontMetrics boldMetrics(bold, &printer);
        // Each column is as wide as its widest text, whether the header or any row, plus the two
        // paddings; this reads every row of the model once before anything is drawn.
        for (int column = 0; column < table.columnCount(); ++column) {
            int width = metrics.horizontalAdvance(
                table.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
            for (int row = 0; row < table.rowCount(); ++row)
                width = std::max(width, boldMetrics.horizontalAdvance(
                                            table.index(row, column).data().toString()));
            m_widths.push_back(width + 2 * m_padding);
        }
    }

    // Lines from the page's top down to its end; then a new page.
    void print(const QString& heading) {
        // A table wider than the page is drawn smaller to fit across it.
        int total = 0;
        for (const int width : m_widths)
            total += width;
        const QRect viewport = m_painter.viewport();
        // The scale never exceeds 1, so a narrow table keeps its size. For example, columns
        // totalling 6000 units on a 4000-unit viewport give 0.667, and the page then counts as
        // 6000 units across in the scaled coordinates.
        const double fit = std::min(1.0, viewport.width() / static_cast<double>(total));
        m_painter.scale(fit, fit);
        const QSize page(static_cast<int>(viewport.width() / fit),
                         static_cast<int>(viewport.height() / fit));
        int top = 0;
        int row = 0;
        // A do-while, so that even a model with no rows gets one page with the heading and header
        // line; the printer opens with a page, so a new one is asked for only from the second pass
        // on.
        do {
            if (row > 0)
                m_printer.newPage();
            top = 0;
            m_painter.drawText(QRect(0, top, page.width(), m_lineHeight * 2),
                               Qt::AlignLeft | Qt::TextWordWrap, heading);
            top += m_lineHeight * 2;
            top = line(top, -1);
            // Rows go on while the next whole line fits above the page's bottom; the row counter
            // carries over to the next page, so no row is printed twice or skipped.
            for (; row < m_table.rowCount() && top + m_lineHeight <= page.height(); ++row)
                top = line(top, row);
        } while (row < m_table.rowCount());
        // Undoes the scale, so the diagram page that follows is drawn at full size.
        m_painter.resetTransform();
    }

private:
    // A row of the table, or its headings for -1; returns the next line's top.
    int line(int top, int row) {
        // The font as print() left it; it is restored after every cell so that a bold cell does
        // not carry into the next.
        const QFont type = m_painter.font();
        int left = 0;
        for (int column = 0; column < m_table.columnCount(); ++column) {
            const QRect cell(left, top, m_widths[static_cast<std::size_t>(column)], m_lineHeight);
            // The pen is set to black before each border because a cell's foreground colour from
            // the model stays on the pen until here.
            m_painter.setPen(Qt::black);
            m_painter.drawRect(cell);
            QString text;
            if (row < 0) {
                text = m_table.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            } else {
                const QModelIndex index = m_table.index(row, column);
                text = index.data().toString();
                if (const QVariant font = index.data(Qt::FontRole); font.isValid())
                    m_painter.setFont(font.value<QFont>().bold() ? bolder(type) : type);
                if (const QVariant colour = index.data(Qt::ForegroundRole); colour.isValid())
                    m_painter.setPen(colour.value<QColor>());
            }
            // Headings are centred and values right-aligned inside the padding, both vertically
            // centred in the line.
            m_painter.drawText(cell.adjusted(m_padding, 0, -m_padding, 0),
                               Qt::AlignVCenter | (row < 0 ? Qt::AlignHCenter : Qt::AlignRight),
                               text);
            m_painter.setFont(type);
            left += cell.width();
        }
        return top + m_lineHeight;
    }

    static QFont bolder(QFont type) {
        type.setBold(true);
        return type;
    }

    QPrinter& m_printer;
    QPainter& m_painter;
    const QAbstractItemModel& m_table;
    std::vector<int> m_widths;
    int m_lineHeight = 0;
    int m_padding = 0;
};

} // namespace

bool exportPdf(const QString& file, const PrintedCalculation& calculation, QString& why) {
    // HighResolution prints at the printer's full resolution, so the metrics TablePrinter measures
    // are in these fine device units.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    // The PDF's document title is the file name without its last suffix.
    printer.setDocName(QFileInfo(file).completeBaseName());
    QPainter painter;
    // begin fails when the file cannot be opened for writing; nothing has been drawn at that
    // point.
    if (!painter.begin(&printer)) {
        why = QStringLiteral("не удалось записать ") + file;
        return false;
    }
    // Both pointers in calculation are dereferenced here, so they must be set.
    TablePrinter table(printer, painter, *calculation.sections);
    table.print(calculation.heading);
    // The diagram always starts on a fresh page after the table's last one.
    printer.newPage();
    // The diagram laid out at the page's proportions in screen pixels (its
    // type as on the screen), drawn over the page, and put back as it was.
    const QRect page = painter.viewport();
    QChart& diagram = *calculation.diagram;
    const QSizeF shown = diagram.size();
    constexpr double screenWidth = 1100;
    const auto laidOut = [&diagram](const QSizeF& size) {
        diagram.resize(size);
        // Activating the layout at once puts the plot area and the labels where the new size needs
        // them before rendering, rather than at the next pass of the event loop.
        if (diagram.layout())
            diagram.layout()->activate();
    };
    // For example, a viewport of 11000 by 7600 units lays the chart out at 1100 by 760 pixels;
    // render then scales that region up to fill the page, keeping its proportions.
    laidOut(QSizeF(screenWidth, screenWidth * page.height() / page.width()));
    diagram.scene()->render(&painter, QRectF(page), diagram.geometry(), Qt::KeepAspectRatio);
    // Restores the chart's on-screen size, so the window looks as it did before the export.
    laidOut(shown);
    // end flushes the PDF, so a write error can surface only here.
    if (!painter.end()) {
        why = QStringLiteral("не удалось записать ") + file;
        return false;
    }
    return true;
}

} // namespace velor::network_window
