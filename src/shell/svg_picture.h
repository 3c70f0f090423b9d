#pragma once

#include <QSvgRenderer>
#include <QWidget>

// A picture drawn from an SVG resource, centred at its natural size (scaled
// down only when it would not fit), crisp at every screen scale. The drawing is
// read when it is first painted: most pictures sit on pages not shown at start,
// or are hidden until their section is chosen.
class SvgPicture final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)

public:
    explicit SvgPicture(QWidget* parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString& source);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_source;
    QSvgRenderer m_renderer;
    bool m_loaded = false;
};
