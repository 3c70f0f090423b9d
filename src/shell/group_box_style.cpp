#include "shell/group_box_style.h"

#include <QPainter>
#include <QStyleOptionGroupBox>

namespace {

// The frame starts this far below the box's top: half a caption's height, so
// its top line runs through the caption.
constexpr int frameTop = 6;
constexpr int lineWidth = 1;
constexpr int cornerRadius = 2;
// The caption's distance from the box's left edge, and the free space kept on
// either side of it where the frame line is cut away.
constexpr int captionLeft = 6;
constexpr int captionPadding = 2;

QRect frameRect(const QRect& box) {
    return box.adjusted(0, frameTop, 0, 0);
}

QRect labelRect(const QStyleOptionGroupBox& box) {
    const QFontMetrics& metrics = box.fontMetrics;
    return QRect(box.rect.left() + captionLeft + captionPadding, box.rect.top(),
                 metrics.horizontalAdvance(box.text), metrics.height());
}

// The caption is centred on a line one space wider than its text, and the frame
// line is cut away that much wider: the look the forms were drawn with.
QRect captionTextRect(const QStyleOptionGroupBox& box) {
    QRect text = labelRect(box);
    text.setWidth(box.fontMetrics.size(Qt::TextShowMnemonic, box.text + u' ').width());
    return text;
}

// Straight sides filled, each rounded corner drawn as two eighths of a circle,
// one with each side that meets there: the corner pixels take two antialiased
// strokes, and the order below, side by side from the bottom, gives their shade.
void drawFrame(QPainter& painter, const QRectF& frame, const QColor& colour) {
    const qreal r = cornerRadius;
    const qreal w = lineWidth;
    const qreal left = frame.left();
    const qreal top = frame.top();
    const qreal right = frame.right();
    const qreal bottom = frame.bottom();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRect(QRectF(left + r, bottom - w, right - left - 2 * r, w));
    painter.drawRect(QRectF(right - w, top + r, w, bottom - top - 2 * r));
    painter.drawRect(QRectF(left, top + r, w, bottom - top - 2 * r));
    painter.drawRect(QRectF(left + r, top, right - left - 2 * r, w));
    painter.setPen(QPen(colour, w));
    painter.setBrush(Qt::NoBrush);
    const qreal d = 2 * r - w;
    const QRectF topLeft(left + w / 2, top + w / 2, d, d);
    const QRectF topRight(right - 2 * r + w / 2, top + w / 2, d, d);
    const QRectF bottomLeft(left + w / 2, bottom - 2 * r + w / 2, d, d);
    const QRectF bottomRight(right - 2 * r + w / 2, bottom - 2 * r + w / 2, d, d);
    constexpr int degrees = 16; // arcs are given in sixteenths of a degree
    painter.drawArc(bottomLeft, 225 * degrees, 45 * degrees);
    painter.drawArc(bottomRight, 315 * degrees, -45 * degrees);
    painter.drawArc(topRight, 45 * degrees, -45 * degrees);
    painter.drawArc(bottomRight, -45 * degrees, 45 * degrees);
    painter.drawArc(topLeft, 135 * degrees, 45 * degrees);
    painter.drawArc(bottomLeft, 225 * degrees, -45 * degrees);
    painter.drawArc(topLeft, 135 * degrees, -45 * degrees);
    painter.drawArc(topRight, 45 * degrees, 45 * degrees);
}

// A check box in the caption is left to the base style, with the whole box.
bool drawsItself(const QStyleOption* option) {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    return box && !(box->subControls & QStyle::SC_GroupBoxCheckBox);
}

} // namespace

GroupBoxStyle::GroupBoxStyle(QStyle* base) : QProxyStyle(base) {}

QRect GroupBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                    SubControl subControl, const QWidget* widget) const {
    if (control != CC_GroupBox || !drawsItself(option))
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    switch (subControl) {
    case SC_GroupBoxFrame:
        return frameRect(box->rect);
    case SC_GroupBoxContents:
        return frameRect(box->rect).adjusted(lineWidth, lineWidth, -lineWidth, -lineWidth);
    case SC_GroupBoxLabel:
        return labelRect(*box);
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

void GroupBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
    if (control != CC_GroupBox || !drawsItself(option)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    const QRect text = captionTextRect(*box);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (!box->text.isEmpty())
        painter->setClipRegion(QRegion(box->rect) -
                                   text.adjusted(-captionPadding, 0, captionPadding, 0),
                               Qt::IntersectClip);
    drawFrame(*painter, frameRect(box->rect), box->palette.color(QPalette::Mid));
    painter->restore();
    if (box->text.isEmpty())
        return;
    QPalette palette = box->palette;
    if (box->textColor.isValid())
        palette.setColor(QPalette::WindowText, box->textColor);
    int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!proxy()->styleHint(SH_UnderlineShortcut, box, widget))
        alignment |= Qt::TextHideMnemonic;
    proxy()->drawItemText(painter, text, alignment, palette, box->state & State_Enabled, box->text,
                          QPalette::WindowText);
}

QSize GroupBoxStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                      const QSize& contents, const QWidget* widget) const {
    if (type != CT_GroupBox || !drawsItself(option))
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    // The frame's lines and the space above it.
    return contents + QSize(2 * lineWidth, frameTop + 2 * lineWidth);
}
