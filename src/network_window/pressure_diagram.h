#pragma once

#include <QChartView>

#include <vector>

class QGraphicsSimpleTextItem;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

// The pressure diagram of the main direction, drawn again after every
// computation: the distance from the fan against the loss by there, a point
// at each row's end and each section's end labelled with its number, the same
// points as the workbook's sheet "Магистраль" (network/main_direction_points.h).

namespace velor::network_window {

class NetworkDocument;

class PressureDiagram : public QChartView {
    Q_OBJECT

public:
    explicit PressureDiagram(NetworkDocument& document, QWidget* parent = nullptr);

    // What is drawn, for the tests and the printed page.
    const QLineSeries& line() const { return *m_line; }
    QString title() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void followComputation();
    void placeLabels();

    NetworkDocument& m_document;
    QLineSeries* m_line;
    QScatterSeries* m_ends;
    QValueAxis* m_distance;
    QValueAxis* m_loss;
    std::vector<QGraphicsSimpleTextItem*> m_labels;
    QStringList m_names;
};

} // namespace velor::network_window
