#pragma once

#include <QProxyStyle>

// The application's style with the group boxes the forms are laid out for: a
// thin rounded frame in the palette's Mid colour whose top line runs through
// the middle of the caption, the caption near the left corner with the line cut
// away behind it. Everything else is the base style's.
class GroupBoxStyle final : public QProxyStyle {
    Q_OBJECT

public:
    // Takes ownership of the base style; without one, the platform's default.
    explicit GroupBoxStyle(QStyle* base = nullptr);

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget = nullptr) const override;
};
