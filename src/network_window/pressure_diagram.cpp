/*
 * Plots the loss along the main direction against the distance from the fan, as a line with
 * points. A scatter series marks the named ends, and a text label sits over each one.
 * followComputation rebuilds the series, the title and the axis ranges from the document after
 * each computation, then places the labels. placeLabels runs again whenever the view resizes or
 * the chart's plot area moves, mapping each end's value to chart coordinates. m_names and the
 * scatter's points are kept in the same order, one name per end.
 */
#include "network_window/pressure_diagram.h"

#include "duct/row_figures_text.h"
#include "network/main_direction_points.h"
#include "network_window/network_document.h"
#include "network_window/qt_text.h"

#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace velor::network_window {
namespace {

// A value axis starting at 0; the chart takes it over when the constructor passes it to addAxis.
QValueAxis* axis(const QString& title) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setMin(0);
    return axis;
}

// An axis from 0 past highest in a few steps of 1, 2 or 5 times a power of
// ten, its ticks at round figures.
void spread(QValueAxis& axis, double highest) {
    constexpr int mostSteps = 8;
    // For example, with highest 350: 350/8 is 43.75, so step starts at 10. That gives 35 steps,
    // too many; 20 gives 17.5 and 50 gives 7, and the loop stops. The range is then 0 to 350 with
    // 8 ticks.
    double step = std::pow(10.0, std::floor(std::log10(highest / mostSteps)));
    // The factors take the step from 1 through 2 and 5 to 10 times the starting power of ten;
    // since highest/8 is under ten times the start, reaching 10 times always brings the count to 8
    // or fewer.
    for (const double times : {2.0, 2.5, 2.0}) {
        if (highest / step <= mostSteps)
            break;
        step *= times;
    }
    const double steps = std::ceil(highest / step);
    axis.setRange(0, steps * step);
    axis.setTickCount(static_cast<int>(steps) + 1);
}

} // namespace

PressureDiagram::PressureDiagram(NetworkDocument& document, QWidget* parent)
    : QChartView(parent), m_document(document), m_line(new QLineSeries), m_ends(new QScatterSeries),
      m_distance(axis(QStringLiteral("Расстояние от вентилятора, м"))),
      m_loss(axis(QStringLiteral("Потери давления от вентилятора, Па"))) {
    QChart* diagram = chart();
    // Numbers on the axes with the decimal comma, as everywhere in Velor.
    diagram->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    diagram->setLocalizeNumbers(true);
    diagram->legend()->hide();
    m_line->setName(QStringLiteral("ΣΔP, Па"));
    m_line->setPointsVisible(true);
    m_ends->setMarkerSize(8);
    diagram->addSeries(m_line);
    diagram->addSeries(m_ends);
    diagram->addAxis(m_distance, Qt::AlignBottom);
    diagram->addAxis(m_loss, Qt::AlignLeft);
    // Both series share the two axes, so the scatter's ends sit exactly on the line's points.
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(m_line), static_cast<QAbstractSeries*>(m_ends)}) {
        series->attachAxis(m_distance);
        series->attachAxis(m_loss);
    }
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(QStringLiteral("Потери давления по магистрали"));
    connect(&document, &NetworkDocument::computed, this, &PressureDiagram::followComputation);
    // The labels follow the points wherever the chart is laid out: on the
    // screen, and on a printed page.
    connect(diagram, &QChart::plotAreaChanged, this, &PressureDiagram::placeLabels);
}

QString PressureDiagram::title() const {
    return chart()->title();
}

void PressureDiagram::followComputation() {
    QList<QPointF> points;
    QList<QPointF> ends;
    // The names are cleared first, so a computation with no main direction leaves no labels shown.
    m_names.clear();
    const network::WorkedNetwork* network = m_document.worked();
    if (network && !network->mainDirection.empty()) {
        const RowResults& rows = m_document.rows();
        for (const network::PressurePoint& point : network::mainDirectionPoints(
                 *network, [&rows](std::size_t row) { return rows.shownTotal(row); })) {
            points << QPointF(point.distance, point.loss);
            // A named point is an end; skipping the first point keeps ends and m_names paired one
            // to one.
            if (!point.name.empty() && points.size() > 1) { // the fan unlabelled
                ends << points.back();
                m_names << qText(point.name);
            }
        }
        const network::NetworkSummary& summary = network->summary;
        // When the summary's losses are not whole, the title says the main loss is "not less than"
        // the figure.
        chart()->setTitle(
            QStringLiteral("Потери давления по магистрали: ") +
            (network::lossesWhole(summary) ? QString() : QStringLiteral("не менее ")) +
            QString::fromStdString(duct::figureInMessage(summary.mainLoss, duct::pressurePlaces)) +
            QStringLiteral(" Па"));
    } else {
        chart()->setTitle(QStringLiteral("Магистраль не найдена"));
    }
    m_line->replace(points);
    m_ends->replace(ends);
    // Starting at 1 keeps both axes at least 0 to 1 when there are no points, and keeps spread's
    // logarithm away from zero.
    double farthest = 1, highest = 1;
    for (const QPointF& point : points) {
        farthest = std::max(farthest, point.x());
        highest = std::max(highest, point.y());
    }
    spread(*m_distance, farthest);
    spread(*m_loss, highest);
    // Placed here as well, since the number of ends may have changed while the plot area did not.
    placeLabels();
}

void PressureDiagram::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    placeLabels();
}

void PressureDiagram::placeLabels() {
    // Labels are only ever added, never deleted; they are parented to the chart so they are drawn
    // and printed with it, and a z value of 10 keeps them above the series.
    while (m_labels.size() < static_cast<std::size_t>(m_names.size())) {
        m_labels.push_back(new QGraphicsSimpleTextItem(chart()));
        m_labels.back()->setZValue(10);
    }
    for (std::size_t at = 0; at < m_labels.size(); ++at) {
        QGraphicsSimpleTextItem* label = m_labels[at];
        // Labels beyond the current ends are hidden, left for a later computation that has more
        // ends.
        const bool shown = at < static_cast<std::size_t>(m_names.size());
        label->setVisible(shown);
        if (!shown)
            continue;
        label->setText(m_names[static_cast<qsizetype>(at)]);
        const QPointF end = chart()->mapToPosition(m_ends->at(static_cast<int>(at)), m_ends);
        const QRectF box = label->boundingRect();
        // Centres the label horizontally over its point, with its bottom 4 pixels above it.
        label->setPos(end.x() - box.width() / 2, end.y() - box.height() - 4);
    }
}

} // namespace velor::network_window
