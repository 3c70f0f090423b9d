/*
 * Checks every group box in the fixture's form against the layout the forms are drawn for, using
 * geometry from each box's own style and pixels from a grab of the box. Each test builds a fresh
 * WindowFixture and walks the boxes from groupsOf, which aborts the run when the form has none, so
 * an empty form cannot pass by default. subControl asks the style for the frame and caption
 * rectangles. The pixel test then probes fixed offsets from those rectangles for the frame colour.
 */
#include "shell/svg_picture.h"
#include "support/window_fixture.h"

#include <QGroupBox>
#include <QImage>
#include <QStyleOptionGroupBox>
#include <QtTest>

// The group boxes as the forms are laid out for: the caption on the frame's top
// line, the line cut away behind it, the controls clear of frame and caption.
class GroupBoxStyleTest : public QObject {
    Q_OBJECT

private slots:
    void captionsSitOnTheFrameLine() {
        WindowFixture window;
        for (const QGroupBox* box : groupsOf(window)) {
            const QRect frame = subControl(*box, QStyle::SC_GroupBoxFrame);
            const QRect caption = subControl(*box, QStyle::SC_GroupBoxLabel);
            // The caption's vertical middle must fall exactly on the frame's top row: a caption at
            // top 0 and 16 high has its middle at 8, so the frame must start at y 8; integer
            // division rounds an odd height down.
            QVERIFY2(caption.top() + caption.height() / 2 == frame.top(),
                     qPrintable(box->objectName() + ": the caption is off the frame line"));
            // Strict comparisons, so a caption touching either side of the frame fails as well.
            QVERIFY2(caption.left() > frame.left() && caption.right() < frame.right(),
                     qPrintable(box->objectName() + ": the caption leaves the frame"));
        }
    }

    // Controls placed by the forms at fixed positions stay inside the frame and
    // below the caption; a taller caption or a lower frame would cover them.
    void controlsLieInsideTheFrameBelowTheCaption() {
        WindowFixture window;
        for (const QGroupBox* box : groupsOf(window)) {
            const QRect caption = subControl(*box, QStyle::SC_GroupBoxLabel);
            for (const QWidget* control : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // A picture's empty margins may reach over frame and caption.
                if (qobject_cast<const SvgPicture*>(control))
                    continue;
                const QString where = box->objectName() + " / " + control->objectName();
                // contentsRect is the box minus its contents margins, so a control reaching into
                // the frame or the margin kept for the caption fails here.
                QVERIFY2(box->contentsRect().contains(control->geometry()),
                         qPrintable(where + " overlaps the frame"));
                // Both rectangles are in the box's coordinates: child geometry is relative to its
                // parent, as is the style's rectangle for this box.
                QVERIFY2(!caption.intersects(control->geometry()),
                         qPrintable(where + " overlaps the caption"));
            }
        }
    }

    void frameLineIsDrawnAndCutBehindTheCaption() {
        WindowFixture window;
        for (QGroupBox* box : groupsOf(window)) {
            const QImage shown = box->grab().toImage();
            // Exact RGB equality with the palette's Mid colour, so a frame drawn antialiased or in
            // another colour reads as no line.
            const QRgb line = box->palette().color(QPalette::Mid).rgb();
            const QRect frame = subControl(*box, QStyle::SC_GroupBoxFrame);
            const QRect caption = subControl(*box, QStyle::SC_GroupBoxLabel);
            const int top = frame.top();
            const int middle = frame.center().y();
            // Probes around the caption: three pixels before its left edge is still line, two
            // before is already the gap, so the cut must begin exactly two pixels ahead of the
            // caption.
            const struct {
                QPoint at;
                bool onLine;
                const char* what;
            } pixels[] = {
                {{caption.left() - 3, top}, true, "the top line before the caption"},
                {{caption.left() - 2, top}, false, "the space before the caption"},
                {{frame.right() - 3, top}, true, "the top line before the right corner"},
                {{frame.left(), middle}, true, "the left side"},
                {{frame.right(), middle}, true, "the right side"},
                {{frame.center().x(), frame.bottom()}, true, "the bottom line"},
            };
            for (const auto& pixel : pixels) {
                // Comparing the match with onLine lets one check cover both the pixels that must
                // be line and those that must not.
                QVERIFY2((shown.pixel(pixel.at) == line) == pixel.onLine,
                         qPrintable(box->objectName() + ": " + pixel.what));
            }
        }
    }

private:
    static QList<QGroupBox*> groupsOf(WindowFixture& window) {
        const QList<QGroupBox*> groups = window.form.findChildren<QGroupBox*>();
        if (groups.isEmpty())
            qFatal("the window has no group boxes");
        return groups;
    }

    static QRect subControl(const QGroupBox& box, QStyle::SubControl part) {
        QStyleOptionGroupBox option;
        option.initFrom(&box);
        option.text = box.title();
        option.textAlignment = box.alignment();
        option.lineWidth = 1;
        // The label is asked for only when the box has a title, so an untitled box is measured as
        // frame alone.
        option.subControls = QStyle::SC_GroupBoxFrame;
        if (!box.title().isEmpty())
            option.subControls |= QStyle::SC_GroupBoxLabel;
        return box.style()->subControlRect(QStyle::CC_GroupBox, &option, part, &box);
    }
};

QTEST_MAIN(GroupBoxStyleTest)
#include "group_box_style_test.moc"
