#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

// The window's pictures are built from the drawings in the sources, their text
// turned into outlines; each must look as its drawing does with the text set
// in its font.
class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void lookAsDrawn_data() {
        QTest::addColumn<QString>("picture");
        const QStringList pictures = QDir(QStringLiteral(":/pictures")).entryList();
        QVERIFY(!pictures.isEmpty());
        for (const QString& picture : pictures)
            QTest::newRow(qPrintable(picture)) << picture;
    }
    void lookAsDrawn() {
        QFETCH(QString, picture);
        const QImage drawn = rendered(QStringLiteral(VELOR_PICTURES_DIR "/") + picture);
        const QImage shown = rendered(QStringLiteral(":/pictures/") + picture);
        QCOMPARE(shown.size(), drawn.size());
        // Outlines are filled a little differently from glyphs at their edges,
        // and may sit a fraction of a pixel away; a letter missing, out of
        // place or of another size is more than a pixel off.
        const int drawnOff = pixelsOffBy(drawn, shown);
        const int shownOff = pixelsOffBy(shown, drawn);
        QVERIFY2(drawnOff == 0 && shownOff == 0,
                 qPrintable(QStringLiteral("%1 and %2 pixels differ").arg(drawnOff).arg(shownOff)));
    }

private:
    // Pixels of the one image that no pixel at or next to them in the other
    // image comes near in brightness.
    static int pixelsOffBy(const QImage& image, const QImage& other) {
        int off = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                bool matched = false;
                for (int dy = -1; dy <= 1 && !matched; ++dy) {
                    for (int dx = -1; dx <= 1 && !matched; ++dx) {
                        const QPoint near(x + dx, y + dy);
                        matched =
                            other.rect().contains(near) &&
                            std::abs(qGray(image.pixel(x, y)) - qGray(other.pixel(near))) <= 48;
                    }
                }
                off += !matched;
            }
        }
        return off;
    }

    // Drawn at three times the natural size and averaged down to it.
    static QImage rendered(const QString& file) {
        QSvgRenderer renderer(file);
        if (!renderer.isValid())
            return {};
        QImage image(renderer.defaultSize() * 3, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        return image.scaled(renderer.defaultSize(), Qt::IgnoreAspectRatio,
                            Qt::SmoothTransformation);
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
