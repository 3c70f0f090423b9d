/*
 * Paints an SVG resource that is loaded lazily: setSource records the path and marks it unloaded,
 * and the next paint loads it and draws it centred.
 */
#include "shell/svg_picture.h"

#include <QPainter>

SvgPicture::SvgPicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void SvgPicture::setSource(const QString& source) {
    m_source = source;
    m_loaded = false;
    update();
}

void SvgPicture::paintEvent(QPaintEvent*) {
    if (!m_loaded) {
        m_renderer.load(m_source);
        m_loaded = true;
    }
    if (!m_renderer.isValid())
        return;
    QSizeF natural = m_renderer.defaultSize();
    // Only shrinks: a 300×100 drawing in a 150×150 widget scales to 150×50, and a smaller one
    // keeps its size.
    if (natural.width() > width() || natural.height() > height())
        natural.scale(size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), natural);
    target.moveCenter(QRectF(rect()).center());
    QPainter painter(this);
    m_renderer.render(&painter, target);
}
