/*
 * Checks the direction page as a whole through DirectionWindow and a screen-reader helper: the
 * names controls are announced with, the group boxes they lie in, the section radio buttons, which
 * inputs turn a typed point into a comma, and the order Tab visits controls in each calculator.
 * Most slots first switch all three section groups to rectangular with showEveryGeometryGroup, so
 * the geometry inputs and their labels are visible. Data-driven slots pair a _data table of object
 * names and expected texts with a body that fetches each column.
 */
#include "direction/direction_window.h"
#include "support/screen_reader.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

// The page as a whole: how its controls are announced, which take the
// decimal-comma key filter, and the order Tab visits them in.
class DirectionPageTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a control's object name, a caption expected among its labels' spoken names,
    // the outer group's spoken name and, for geometry inputs, the nested group's; an empty
    // nestedGroup means the control lies in one group box only.
    void captionsNameTheirControls_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("nestedGroup");
        // An empty QString, so the expected group list gets no second entry.
        const QString none;
        const QString geometry = QStringLiteral("Геометрические характеристики");
        QTest::newRow("bend angle") << "ColOtvCb"
                                    << "Угол альфа, град."
                                    << "Отвод" << none;
        QTest::newRow("bend ratio") << "StrOtvCb"
                                    << "R/Dэкв"
                                    << "Отвод" << none;
        QTest::newRow("bend result") << "Otv"
                                     << "К.М.С."
                                     << "Отвод" << none;
        QTest::newRow("bend radius") << "OtvRLe"
                                     << "R,м"
                                     << "Отвод" << geometry;
        QTest::newRow("bend C") << "OtvScLe"
                                << "коэффициент C"
                                << "Отвод" << geometry;
        QTest::newRow("bend side a") << "OtvSaLe"
                                     << "a,м"
                                     << "Отвод" << geometry;
        QTest::newRow("bend side b") << "OtvSbLe"
                                     << "b,м"
                                     << "Отвод" << geometry;
        QTest::newRow("Z ratio") << "UtkaColCb"
                                 << "l/b "
                                 << "Колено z-образное" << none;
        QTest::newRow("Z result") << "Utka"
                                  << "К.М.С."
                                  << "Колено z-образное" << none;
        QTest::newRow("Z length") << "UtkaLLe"
                                  << "l,м"
                                  << "Колено z-образное" << geometry;
        QTest::newRow("Z C") << "UtkaCLe"
                             << "коэффициент C"
                             << "Колено z-образное" << geometry;
        QTest::newRow("Z side a") << "UtkaALe"
                                  << "a,м"
                                  << "Колено z-образное" << geometry;
        QTest::newRow("Z side b") << "UtkaBLe"
                                  << "b,м"
                                  << "Колено z-образное" << geometry;
        const QString elbow = QStringLiteral("Колено с острыми кромками на повороте");
        QTest::newRow("elbow angle") << "KolenoCb"
                                     << "Угол альфа, град." << elbow << none;
        QTest::newRow("elbow result") << "Koleno"
                                      << "К.М.С." << elbow << none;
        QTest::newRow("elbow side a") << "KolenoA"
                                      << "a,м" << elbow << geometry;
        QTest::newRow("elbow side b") << "KolenoB"
                                      << "b,м" << elbow << geometry;
        QTest::newRow("elbow C") << "KolenoC"
                                 << "коэффициент C" << elbow << geometry;
    }
    void captionsNameTheirControls() {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QString, group);
        QFETCH(QString, nestedGroup);
        DirectionWindow window;
        // Geometry inputs lie in groups that only the rectangular section shows, so their labels
        // must be visible to be measured.
        showEveryGeometryGroup(window);
        QWidget* named = window.find<QWidget>(control.toLatin1().constData());
        QStringList labels;
        // Every label linked to the control is collected by spoken name, and a QLabel also fails
        // when its width is below its size hint, which means its text is clipped.
        for (QObject* label : labelsOf(named)) {
            labels << spokenName(label);
            if (auto* shown = qobject_cast<QLabel*>(label))
                QVERIFY2(shown->sizeHint().width() <= shown->width(),
                         qPrintable(shown->text() + " is clipped"));
        }
        // The caption needs only to be one of the labels; on failure the message lists all of
        // them.
        QVERIFY2(labels.contains(caption), qPrintable(labels.join(" | ")));
        // Found by page, group and nested group: the group boxes it lies in.
        QStringList groups;
        // Walking up from the control and prepending each group box leaves the outermost first,
        // the order the expected list is built in.
        for (QWidget* parent = named->parentWidget(); parent; parent = parent->parentWidget())
            if (auto* box = qobject_cast<QGroupBox*>(parent))
                groups.prepend(spokenName(box));
        QStringList expected{group};
        // The nested group is added only for geometry inputs.
        if (!nestedGroup.isEmpty())
            expected << nestedGroup;
        QCOMPARE(groups, expected);
    }

    void sectionGroupsOfferRoundAndRectangular_data() {
        QTest::addColumn<QString>("group");
        QTest::newRow("bend") << "OtvRg";
        QTest::newRow("Z-shaped elbow") << "UtkaRg";
        QTest::newRow("sharp-edged elbow") << "KolenoRg";
    }
    void sectionGroupsOfferRoundAndRectangular() {
        QFETCH(QString, group);
        DirectionWindow window;
        // Each section group box needs the title below and exactly two radio buttons, in the order
        // findChildren returns them.
        auto* box = window.find<QGroupBox>(group.toLatin1().constData());
        QCOMPARE(box->title(), QStringLiteral("Сечение воздуховода"));
        QStringList items;
        for (const QRadioButton* item : box->findChildren<QRadioButton*>())
            items << item->text();
        QCOMPARE(items, (QStringList{"Круглое", "Прямоугольное"}));
    }

    // Qt names a group box inside another after the outer one unless it has a
    // name of its own: every nested group on the three pages must carry its title.
    void nestedGroupsAreAnnouncedByTheirTitles() {
        DirectionWindow window;
        int nested = 0;
        // Only boxes whose direct parent is a QGroupBox count, and each must be announced by its
        // own title.
        for (QGroupBox* box : window.form.findChildren<QGroupBox*>()) {
            if (!box->parentWidget() || !box->parentWidget()->inherits("QGroupBox"))
                continue;
            ++nested;
            QCOMPARE(spokenName(box), box->title());
        }
        // Two sections and the search mode on each of the first two pages, the
        // diffuser's type, and a section and a geometry group in each group here.
        QCOMPARE(nested, 13);
    }

    // Every control in the first list must show "0," after "0." is typed over it; the two Z-shaped
    // elbow controls after the loop expect the point kept.
    void aTypedPointBecomesAComma_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        for (const char* filtered : {"ColOtvCb", "StrOtvCb", "Otv", "OtvRLe", "OtvSaLe", "OtvSbLe",
                                     "OtvScLe", "UtkaLLe", "UtkaALe", "UtkaBLe", "UtkaCLe",
                                     "KolenoCb", "Koleno", "KolenoA", "KolenoB", "KolenoC"})
            QTest::newRow(filtered) << filtered << "0,";
        // The Z-shaped elbow's ratio and result keep what is typed.
        QTest::newRow("UtkaColCb") << "UtkaColCb"
                                   << "0.";
        QTest::newRow("Utka") << "Utka"
                              << "0.";
    }
    void aTypedPointBecomesAComma() {
        QFETCH(QString, control);
        QFETCH(QString, shown);
        DirectionWindow window;
        // The geometry edits are in the list, so their groups must be shown to take keys.
        showEveryGeometryGroup(window);
        const QByteArray name = control.toLatin1();
        // The text typed replaces whatever the control held, so the start text cannot mix into the
        // result.
        window.typeOver(name.constData(), QStringLiteral("0."));
        QCOMPARE(window.textOf(name.constData()), shown);
    }

    // Each row names the control focused first and the object names expected after each Tab press,
    // in order.
    void tabVisitsEachGroupInItsOrder_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("visited");
        QTest::newRow("bend") << "ColOtvCb"
                              << QStringList{"StrOtvCb", "OtvRLe",  "OtvSaLe", "OtvSbLe",
                                             "OtvScLe",  "BitBtn4", "Otv",     "OtvRgRectangular"};
        QTest::newRow("Z-shaped elbow")
            << "UtkaColCb" << QStringList{"UtkaLLe",           "UtkaALe", "UtkaBLe", "UtkaCLe",
                                          "UtkaRgRectangular", "Utka",    "UtkaBtn"};
        QTest::newRow("sharp-edged elbow")
            << "KolenoRgRound"
            << QStringList{"KolenoA", "KolenoB", "KolenoC", "KolenoCb", "Koleno", "BitBtn7"};
    }
    void tabVisitsEachGroupInItsOrder() {
        QFETCH(QString, first);
        QFETCH(QStringList, visited);
        DirectionWindow window;
        showEveryGeometryGroup(window);
        // Focus starts on the row's first control, and each press below records the newly focused
        // widget's name.
        window.find<QWidget>(first.toLatin1().constData())->setFocus();
        QStringList seen;
        for (qsizetype press = 0; press < visited.size(); ++press)
            seen << window.tabToNext()->objectName();
        QCOMPARE(seen, visited);
    }

private:
    // The rectangular section of every calculator, so its geometry inputs show.
    static void showEveryGeometryGroup(DirectionWindow& window) {
        // Clicks the rectangular radio button of the bend's, the Z-shaped elbow's and the
        // sharp-edged elbow's section groups.
        for (const char* rectangular :
             {"OtvRgRectangular", "UtkaRgRectangular", "KolenoRgRectangular"})
            window.click(rectangular);
    }
};

// Builds the test application and runs every private slot of DirectionPageTest.
QTEST_MAIN(DirectionPageTest)
#include "direction_page_test.moc"
