// Writes an SVG drawing with each of its text elements replaced by the outline
// of its glyphs, so that the window draws its pictures without loading fonts.
//
//     outline_svg_text <drawing.svg> <outlined.svg>
//
// The drawings' text elements are single runs: x, y, font-family, font-size,
// font-style, text-anchor and fill. The outlines are taken at 100 pixels and
// scaled down, as Qt's SVG renderer draws text.

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <QTransform>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <stdexcept>

namespace {

// The drawings are laid out in Arial; Liberation Sans has its metrics. Any other
// face (or none: a build machine without fonts) would place the labels wrongly
// or draw them as empty boxes.
bool isDesignedFace(const QString& family) {
    return family == QLatin1String("Arial") || family == QLatin1String("Liberation Sans");
}

// A type of its own, so that main catches only a font failure and deletes the half-written output.
class WrongFace : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Checks the face that fontconfig actually resolves through QFontInfo rather than the requested
// family, since Qt substitutes a missing face without failing; then requires a glyph for every
// character of the text.
void requireDesignedFace(const QFont& font, const QString& text) {
    const QString family = QFontInfo(font).family();
    if (!isDesignedFace(family))
        throw WrongFace("the drawings need Arial or Liberation Sans (Debian's fonts-liberation); "
                        "fontconfig gives \"" +
                        family.toStdString() + "\" for \"" + font.family().toStdString() + "\"");
    const QFontMetricsF metrics(font);
    for (const QChar letter : text) {
        if (!metrics.inFont(letter))
            throw WrongFace(family.toStdString() + " has no glyph for \"" +
                            QString(letter).toStdString() + "\"");
    }
}

// Glyph outlines and the advance used for text-anchor are both measured at this size, so the
// anchor shift is in the same units as the outline before scaling.
constexpr qreal outlineSize = 100;

// Writes at most two decimals with trailing zeros and a bare point trimmed: 12.50 gives "12.5",
// 3.00 gives "3", and -0.001 rounds to "-0.00", trims to "-0" and is written "0".
QString number(qreal value) {
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// Writes the path in SVG d syntax. Every MoveTo after the first closes the previous subpath with
// Z, and a final Z closes the last one, so an empty path gives just "Z".
QString pathData(const QPainterPath& path) {
    QStringList commands;
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            if (index > 0)
                commands << QStringLiteral("Z");
            commands << QLatin1Char('M') + number(element.x) + QLatin1Char(',') + number(element.y);
            break;
        case QPainterPath::LineToElement:
            commands << QLatin1Char('L') + number(element.x) + QLatin1Char(',') + number(element.y);
            break;
        // Qt stores a cubic as a CurveToElement holding the first control point, followed by two
        // CurveToDataElements with the second control point and the end point; all three are read
        // here, and index skips the two data elements.
        case QPainterPath::CurveToElement: {
            QString curve = QStringLiteral("C");
            for (int point = 0; point < 3; ++point) {
                const QPainterPath::Element at = path.elementAt(index + point);
                curve += (point ? QStringLiteral(" ") : QString()) + number(at.x) +
                         QLatin1Char(',') + number(at.y);
            }
            commands << curve;
            index += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break; // read with its curve
        }
    }
    commands << QStringLiteral("Z");
    return commands.join(QLatin1Char(' '));
}

// addText puts the baseline at y = 0, so translating to the element's x and y lines the outline's
// baseline up with the SVG text's baseline. Hinting is turned off so outlines are not fitted to
// the pixel grid of the 100 px size before they are scaled.
QString outlineOf(const QXmlStreamAttributes& attributes, const QString& text) {
    QFont font(attributes.value(QLatin1String("font-family")).toString());
    font.setPixelSize(int(outlineSize));
    font.setItalic(attributes.value(QLatin1String("font-style")) == QLatin1String("italic"));
    font.setHintingPreference(QFont::PreferNoHinting);
    requireDesignedFace(font, text);
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, text);

    // A font-size of 14 gives a scale of 0.14; an advance of 300 at 100 px with text-anchor middle
    // gives a shift of 150, which after scaling moves the text 21 px left.
    const qreal scale = attributes.value(QLatin1String("font-size")).toDouble() / outlineSize;
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    const QStringView anchor = attributes.value(QLatin1String("text-anchor"));
    const qreal shift = anchor == QLatin1String("middle") ? advance / 2
                        : anchor == QLatin1String("end")  ? advance
                                                          : 0;
    // QTransform applies the later calls to a point first: each glyph point is shifted left by the
    // anchor, then scaled, then moved to x and y, which is why the shift stays in 100 px units.
    QTransform place;
    place.translate(attributes.value(QLatin1String("x")).toDouble(),
                    attributes.value(QLatin1String("y")).toDouble());
    place.scale(scale, scale);
    place.translate(-shift, 0);
    return pathData(place.map(glyphs));
}

// Copies the drawing, each text element turned into a path of its outline.
void outline(QXmlStreamReader& reader, QXmlStreamWriter& writer) {
    // readElementText reads the text element through to its end tag, so neither its content nor
    // its end tag is copied; the header's single runs have no child elements for it to meet. Only
    // the fill attribute is carried over to the path.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("text")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            const QString text = reader.readElementText();
            writer.writeStartElement(QStringLiteral("path"));
            writer.writeAttribute(QStringLiteral("d"), outlineOf(attributes, text));
            writer.writeAttribute(QStringLiteral("fill"),
                                  attributes.value(QLatin1String("fill")).toString());
            writer.writeEndElement();
        } else if (!reader.isWhitespace() || reader.isStartDocument()) {
            writer.writeCurrentToken(reader);
        }
    }
}

} // namespace

// The application object must exist before fonts are looked up. The exit code is 2 for wrong
// usage, 1 for a file, font or XML failure, and 0 otherwise.
int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: outline_svg_text <drawing.svg> <outlined.svg>\n");
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "outline_svg_text: cannot open %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    QXmlStreamReader reader(&input);
    reader.setNamespaceProcessing(false); // copied through as written
    QXmlStreamWriter writer(&output);
    writer.setAutoFormatting(true);
    try {
        outline(reader, writer);
    } catch (const WrongFace& fault) {
        std::fprintf(stderr, "outline_svg_text: %s: %s\n", argv[1], fault.what());
        // A font failure leaves no output file, so a failed run cannot be mistaken for a finished
        // drawing.
        output.remove();
        return 1;
    }
    // Reader errors end the loop through atEnd without throwing, so they are reported here after
    // it.
    if (reader.hasError()) {
        std::fprintf(stderr, "outline_svg_text: %s: %s\n", argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }
    return 0;
}
