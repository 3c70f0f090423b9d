// Renders the application's SVG icon into a square PNG of one size, so that the
// icon theme's bitmaps are the very drawing the window shows.
// Usage: render_icon <icon.svg> <size in pixels> <output.png>

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <iostream>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "usage: render_icon <icon.svg> <size> <output.png>\n";
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::cerr << "render_icon: cannot read " << argv[1] << '\n';
        return 1;
    }
    bool isNumber = false;
    const int size = QByteArray(argv[2]).toInt(&isNumber);
    if (!isNumber || size <= 0) {
        std::cerr << "render_icon: not a size: " << argv[2] << '\n';
        return 2;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::cerr << "render_icon: cannot write " << argv[3] << '\n';
        return 1;
    }
    return 0;
}
