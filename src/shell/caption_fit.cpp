/*
 * Grows non-wrapping labels, radio buttons and check boxes to at least their size hints, never
 * shrinking them, either at once or from a one-shot event filter that fits a page on its first
 * Show event and then removes and deletes itself.
 */
#include "shell/caption_fit.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace {

class FitOnFirstShow final : public QObject {
public:
    explicit FitOnFirstShow(QWidget& page) : QObject(&page) { page.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto& page = static_cast<QWidget&>(*watched);
            // Removing the filter first means later shows fit nothing again; deleteLater frees it
            // only after this event has been handled.
            page.removeEventFilter(this);
            fitCaptionsToText(page);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void fitCaptionsToText(QWidget& container) {
    QList<QWidget*> captions;
    for (QLabel* label : container.findChildren<QLabel*>()) {
        if (!label->wordWrap())
            captions << label;
    }
    for (QAbstractButton* button : container.findChildren<QAbstractButton*>()) {
        if (qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button))
            captions << button;
    }
    for (QWidget* caption : captions) {
        const QSize needed = caption->sizeHint();
        caption->resize(std::max(caption->width(), needed.width()),
                        std::max(caption->height(), needed.height()));
    }
}

void fitCaptionsWhenFirstShown(QWidget& page) {
    new FitOnFirstShow(page); // owned by the page
}
