/*
 * Checks how the two contraction groups are laid out on the form. Every slot opens a fresh
 * WindowFixture and finds controls by object name, so no slot depends on another. Each data-driven
 * slot has a _data function that declares columns and adds rows, and QtTest runs the matching test
 * once per row after fetching that row's values. The slots cover geometry, caption text and size,
 * starting states and icons, combo box items, how a typed decimal point is kept, the tab and focus
 * chain, the names a screen reader gets, and whether the SVG drawings load and fit.
 */
#include "shell/svg_picture.h"
#include "support/screen_reader.h"
#include "support/window_fixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QtTest>

// The groups "Конфузор входной" and "Внезапное сужение потока" as the form lays
// them out: places, captions, lists, start texts, tab order and what a screen
// reader announces.
class ContractionPageTest : public QObject {
    Q_OBJECT

private slots:
    void controlsSitInTheirPlaces_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        // Each row is named after its control, so a failing row reports which widget is out of
        // place.
        const auto row = [](const char* group, const char* control, QRect place) {
            QTest::newRow(control) << group << control << place;
        };
        row("GroupBox2", "ColKonf", {8, 65, 141, 22});
        // Label26 is listed here as well as among the captions, and the two places agree, at (8,
        // 86).
        row("GroupBox2", "Label26", {8, 86, 137, 15});
        row("GroupBox2", "StrKonf", {8, 98, 141, 22});
        row("GroupBox2", "VKonfVelor", {8, 137, 141, 22});
        row("GroupBox2", "VKonfBtn", {8, 162, 141, 33});
        row("GroupBox2", "Image1", {153, 14, 177, 177});
        // The second group's controls sit in GroupBox9, so their coordinates are counted from that
        // box and not from GroupBox2.
        row("GroupBox9", "VnSuzhCb", {8, 32, 141, 22});
        row("GroupBox9", "VnSuzhLe", {8, 72, 121, 22});
        row("GroupBox9", "VnSuzhBtn", {8, 97, 137, 33});
        row("GroupBox9", "Image4", {200, 16, 129, 121});
    }
    void controlsSitInTheirPlaces() {
        QFETCH(QString, group);
        QFETCH(QString, control);
        QFETCH(QRect, place);
        WindowFixture window;
        // find takes a C string, so the object name goes through Latin-1 bytes; every name in the
        // rows is plain ASCII.
        QWidget* placed = window.find<QWidget>(control.toLatin1().constData());
        // Geometry is relative to the parent, so the parent's name is checked first; a control
        // moved into another box with the same coordinates would otherwise pass.
        QCOMPARE(placed->parentWidget()->objectName(), group);
        // The rectangle holds size as well as position; for example, ColKonf must start at (8, 65)
        // and be 141 by 22.
        QCOMPARE(placed->geometry(), place);
    }

    // Captions stand at their given place and grow only to fit their text.
    void captionsStandAtTheirControls_data() {
        QTest::addColumn<QString>("captioned");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("Label25") << "Label25"
                                 << "Угол альфа, град." << QPoint(8, 50);
        QTest::newRow("Label26") << "Label26"
                                 << "n=l/D" << QPoint(8, 86);
        QTest::newRow("Label27") << "Label27"
                                 << "К.М.С." << QPoint(8, 122);
        QTest::newRow("VZapodl") << "VZapodl"
                                 << "С заделкой заподлицо" << QPoint(8, 16);
        QTest::newRow("VBezZapodl") << "VBezZapodl"
                                    << "Без заделки заподлицо" << QPoint(8, 32);
        QTest::newRow("Label6") << "Label6"
                                << "F2/F1" << QPoint(16, 16);
        // The read-out's caption has the same text as Label27 and stands above its field: the
        // caption is at y 55 and VnSuzhLe at y 72.
        QTest::newRow("VnSuzhLe's caption above it") << "VnSuzhLeLabel"
                                                     << "К.М.С." << QPoint(8, 55);
    }
    void captionsStandAtTheirControls() {
        QFETCH(QString, captioned);
        QFETCH(QString, text);
        QFETCH(QPoint, place);
        WindowFixture window;
        // The caption is looked up as a plain QWidget and read through its text property, so the
        // same row works for a QLabel and for a radio button such as VZapodl.
        auto* caption = window.find<QWidget>(captioned.toLatin1().constData());
        QCOMPARE(caption->property("text").toString(), text);
        QCOMPARE(caption->pos(), place);
        // Width and height must each hold the size hint. A caption larger than its hint passes,
        // and one smaller in either direction fails with the caption's text in the message.
        QVERIFY2(caption->sizeHint().width() <= caption->width() &&
                     caption->sizeHint().height() <= caption->height(),
                 qPrintable(text + " is clipped"));
    }

    void buttonsAndMountingStartAsDrawn() {
        WindowFixture window;
        auto* flush = window.find<QRadioButton>("VZapodl");
        auto* standing = window.find<QRadioButton>("VBezZapodl");
        // Flush mounting is the mounting checked at start, and the other radio button must start
        // unchecked.
        QVERIFY(flush->isChecked());
        QVERIFY(!standing->isChecked());
        auto* inletSearch = window.find<QPushButton>("VKonfBtn");
        auto* suddenSearch = window.find<QPushButton>("VnSuzhBtn");
        QCOMPARE(inletSearch->text(), QStringLiteral("Искать!"));
        QCOMPARE(suddenSearch->text(), QStringLiteral("Искать!"));
        // Only the inlet confusor's search button carries an icon; the sudden contraction button
        // shows text alone.
        QVERIFY(!inletSearch->icon().isNull());
        QVERIFY(suddenSearch->icon().isNull());
        // Both read-outs start empty, because nothing is computed until a search button is
        // pressed.
        QCOMPARE(window.textOf("VKonfVelor"), QString());
        QCOMPARE(window.textOf("VnSuzhLe"), QString());
    }

    void listsHoldTheirItems_data() {
        QTest::addColumn<QString>("comboBox");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("linesDropped");
        QTest::newRow("ColKonf") << "ColKonf" << QStringList{"0",  "10",  "30",  "45", "60",
                                                             "90", "120", "150", "180"}
                                 << -1 << 9;
        // List items use a comma as the decimal separator, matching the read-outs.
        QTest::newRow("StrKonf") << "StrKonf" << QStringList{"0", "0,1", "0,25", "0,6", "1"} << 0
                                 << 10;
        QTest::newRow("VnSuzhCb") << "VnSuzhCb" << QStringList{"0",   "0,1", "0,2", "0,3", "0,4",
                                                               "0,5", "0,6", "0,7", "0,8", "1"}
                                  << 0 << 10;
    }
    void listsHoldTheirItems() {
        QFETCH(QString, comboBox);
        QFETCH(QStringList, items);
        QFETCH(int, selected);
        QFETCH(int, linesDropped);
        WindowFixture window;
        auto* list = window.find<QComboBox>(comboBox.toLatin1().constData());
        QStringList held;
        for (int item = 0; item < list->count(); ++item)
            held << list->itemText(item);
        QCOMPARE(held, items);
        QCOMPARE(list->currentIndex(), selected);
        // This holds for every row: ColKonf's edit field starts at "0", and in the other two lists
        // the selected first item is "0".
        QCOMPARE(list->currentText(), QStringLiteral("0"));
        QCOMPARE(list->maxVisibleItems(), linesDropped);
        // The boxes are editable so that values outside the lists can be typed, which the window
        // tests rely on.
        QVERIFY(list->isEditable());
    }

    void pointStaysAPointOutsideTheRatioOfTheSuddenContraction_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ColKonf") << "ColKonf"
                                 << "0.5";
        QTest::newRow("StrKonf") << "StrKonf"
                                 << "0.5";
        QTest::newRow("VKonfVelor") << "VKonfVelor"
                                    << "0.5";
        QTest::newRow("VnSuzhLe") << "VnSuzhLe"
                                  << "0.5";
        // Of the five fields, only VnSuzhCb turns the typed point into a comma; the others keep it
        // as typed.
        QTest::newRow("VnSuzhCb") << "VnSuzhCb"
                                  << "0,5";
    }
    void pointStaysAPointOutsideTheRatioOfTheSuddenContraction() {
        QFETCH(QString, input);
        QFETCH(QString, shown);
        WindowFixture window;
        // Every row types the same text, "0.5"; only the expected display differs.
        window.typeInto(input.toLatin1().constData(), QStringLiteral("0.5"));
        QCOMPARE(window.textOf(input.toLatin1().constData()), shown);
    }

    // Tab moves through a group in its order; of the two mountings only the
    // checked one is a stop, the arrow keys move between them.
    void tabWalksEachGroupInOrder_data() {
        QTest::addColumn<QString>("checkFirst");
        QTest::addColumn<QStringList>("visited");
        QTest::newRow("GroupBox2, flush")
            << "VZapodl" << QStringList{"VZapodl", "ColKonf", "StrKonf", "VKonfVelor", "VKonfBtn"};
        QTest::newRow("GroupBox2, free")
            << "VBezZapodl"
            << QStringList{"VBezZapodl", "ColKonf", "StrKonf", "VKonfVelor", "VKonfBtn"};
        QTest::newRow("GroupBox9")
            << "VnSuzhCb" << QStringList{"VnSuzhCb", "VnSuzhBtn", "VnSuzhLe"};
    }
    void tabWalksEachGroupInOrder() {
        QFETCH(QString, checkFirst);
        QFETCH(QStringList, visited);
        WindowFixture window;
        auto* first = window.find<QWidget>(checkFirst.toLatin1().constData());
        // Only a radio button row needs a click, because a radio button is a tab stop only when it
        // is checked; clicking VBezZapodl first makes it the group's entry point.
        if (qobject_cast<QRadioButton*>(first))
            window.click(checkFirst.toLatin1().constData());
        // Focus is set directly on the first control so that the walk starts inside the group.
        first->setFocus();
        const QWidget* group = first->parentWidget();
        QStringList walked;
        // The walk records each focused widget and stops at the first one outside the starting
        // group, so the list holds the group's stops in the order Tab visits them.
        for (QWidget* focused = first; group->isAncestorOf(focused); focused = window.tabToNext())
            walked << focused->objectName();
        QCOMPARE(walked, visited);
    }

    // Both mountings are in the tab order, one after the other, before the angle.
    void mountingsFollowEachOtherInTheTabOrder() {
        WindowFixture window;
        QStringList chain;
        // This walks the raw focus chain instead of pressing Tab, so the unchecked VBezZapodl
        // still appears even though Tab would skip it. The loop stops after three names.
        for (QWidget* widget = window.find<QWidget>("VZapodl"); chain.size() < 3;
             widget = widget->nextInFocusChain()) {
            // Widgets without the TabFocus bit, such as labels, are passed over; StrongFocus
            // includes that bit, so ordinary controls are counted.
            if (widget->focusPolicy() & Qt::TabFocus)
                chain << widget->objectName();
        }
        QCOMPARE(chain, (QStringList{"VZapodl", "VBezZapodl", "ColKonf"}));
    }

    // A screen reader finds each control by its group's title and its caption.
    void controlsAreNamedByGroupAndCaption_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("group");
        QTest::newRow("VZapodl") << "VZapodl"
                                 << "С заделкой заподлицо"
                                 << "Конфузор входной";
        QTest::newRow("VBezZapodl") << "VBezZapodl"
                                    << "Без заделки заподлицо"
                                    << "Конфузор входной";
        QTest::newRow("ColKonf") << "ColKonf"
                                 << "Угол альфа, град."
                                 << "Конфузор входной";
        QTest::newRow("StrKonf") << "StrKonf"
                                 << "n=l/D"
                                 << "Конфузор входной";
        QTest::newRow("VKonfVelor") << "VKonfVelor"
                                    << "К.М.С."
                                    << "Конфузор входной";
        // The ratio box is captioned by Label6, "F2/F1", which the layout check places at (16, 16)
        // in the group.
        QTest::newRow("VnSuzhCb") << "VnSuzhCb"
                                  << "F2/F1"
                                  << "Внезапное сужение потока";
        QTest::newRow("VnSuzhLe") << "VnSuzhLe"
                                  << "К.М.С."
                                  << "Внезапное сужение потока";
    }
    void controlsAreNamedByGroupAndCaption() {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QString, group);
        WindowFixture window;
        QWidget* named = window.find<QWidget>(control.toLatin1().constData());
        // labelNamesOf and spokenName come from the screen reader support header.
        QStringList labels = labelNamesOf(named);
        if (qobject_cast<QRadioButton*>(named))
            labels << spokenName(named); // a radio button names itself
        // The caption and the group title must both be among the names found. On failure, the
        // message lists every name found, separated by bars.
        QVERIFY2(labels.contains(caption), qPrintable(labels.join(" | ")));
        QVERIFY2(labels.contains(group), qPrintable(labels.join(" | ")));
    }

    void picturesAreDrawn_data() {
        QTest::addColumn<QString>("picture");
        QTest::newRow("Image1") << "Image1";
        QTest::newRow("Image4") << "Image4";
    }
    void picturesAreDrawn() {
        QFETCH(QString, picture);
        WindowFixture window;
        auto* drawing = window.find<SvgPicture>(picture.toLatin1().constData());
        // QSvgRenderer reports isValid as false when the source cannot be loaded or parsed as SVG.
        QSvgRenderer renderer(drawing->source());
        QVERIFY(renderer.isValid());
        // Drawn at its natural size: it fits its place.
        const QSize natural = renderer.defaultSize();
        // For example, Image4's place is 129 by 121, so its drawing's default size must not be
        // larger in either direction.
        QVERIFY(natural.width() <= drawing->width() && natural.height() <= drawing->height());
    }
};

// QTEST_MAIN supplies main, which runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(ContractionPageTest)
#include "contraction_page_test.moc"
