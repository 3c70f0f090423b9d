/*
 * Qt widget tests for the four transition-section groups on the two search pages. Each group's
 * check box switches between a round diameter combo box and rectangular h and b edits. Each page's
 * radio buttons switch between length-to-angle and angle-to-length. The sections table names each
 * group's controls, so one parameterised test covers all four: sectionRows feeds it, and
 * verifyRound asserts the round layout. Other tests check captions and spoken names through the
 * screen-reader helpers. They also check that the dropped-down diameter list needs no scrolling
 * and that no control is cut off by its group.
 */
#include "support/screen_reader.h"
#include "support/window_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

namespace {

// One transition section's controls, by name.
struct Section {
    // Page index for showPage: 0 for the contraction page, 1 for the expansion page.
    int page;
    const char* group;
    // The round check box. Its name also serves as the row name and tells the sections apart.
    const char* round;
    const char* diameterCaption;
    const char* diameter;
    const char* hCaption;
    const char* h;
    const char* bCaption;
    const char* b;
};

// The two sections of page 0, then the two of page 1.
const Section sections[] = {
    {0, "GroupBox7", "D1CB", "D1Lb", "DiffD1", "h1EditLb", "h1Edit", "b1EditLb", "b1Edit"},
    {0, "GroupBox6", "D2CB", "D2Lb", "DiffD2", "h2EditLb", "h2Edit", "b2EditLb", "b2Edit"},
    {1, "DiffGeomFindGb", "DiddDCb", "Label3", "DiffD1Cb", "DiffHLeLb", "DiffHLe", "DiffBLeLb",
     "DiffBLe"},
    {1, "GroupBox4", "DiffDCb2", "Label2", "DiffD2Cb", "DiffH2LeLb", "DiffH2Le", "DiffB2LeLb",
     "DiffB2Le"},
};

// The expected diameter items in order, with decimal commas. They are compared item by item.
const QStringList standardDiameters{"0,08", "0,1",   "0,11", "0,125", "0,14",  "0,16",  "0,18",
                                    "0,2",  "0,225", "0,25", "0,28",  "0,315", "0,355", "0,4",
                                    "0,45", "0,5",   "0,56", "0,63",  "0,71",  "0,8",   "0,9",
                                    "1",    "1,12",  "1,25", "1,4",   "1,6"};

} // namespace

// Registers Section with the meta-type system so that QTest::addColumn<Section> and QFETCH can
// carry it.
Q_DECLARE_METATYPE(Section)

// The groups "Поиск геометрических характеристик перехода": the sections'
// shapes, the search mode, and how the controls announce themselves.
class SectionInputsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void sectionsStartRoundWithTheSmallestDiameter_data() { sectionRows(); }
    void sectionsStartRoundWithTheSmallestDiameter() {
        QFETCH(Section, section);
        WindowFixture window;
        window.showPage(section.page);
        verifyRound(window, section);
        auto* diameter = window.find<QComboBox>(section.diameter);
        QCOMPARE(diameter->currentText(), QStringLiteral("0,08"));
        // The combo box shows 0,08 while currentIndex is -1, so the text sits in its edit with no
        // item selected.
        QCOMPARE(diameter->currentIndex(), -1);
        QStringList items;
        for (int item = 0; item < diameter->count(); ++item)
            items << diameter->itemText(item);
        QCOMPARE(items, standardDiameters);
        QCOMPARE(window.textOf(section.h), QString());
        QCOMPARE(window.textOf(section.b), QString());
        QCOMPARE(window.find<QCheckBox>(section.round)->text(),
                 QStringLiteral("Круглый воздуховод"));
        // Page 0's groups sit inside GroupBox5 and page 1's inside GroupBox1. These are the two
        // outer groups checked for clipping.
        QCOMPARE(window.find<QGroupBox>(section.group)->parentWidget()->objectName(),
                 QLatin1String(section.page == 0 ? "GroupBox5" : "GroupBox1"));
    }

    void droppedDownListShowsEveryDiameter_data() { sectionRows(); }
    void droppedDownListShowsEveryDiameter() {
        QFETCH(Section, section);
        WindowFixture window;
        window.showPage(section.page);
        auto* diameter = window.find<QComboBox>(section.diameter);
        diameter->showPopup();
        QAbstractItemView* list = diameter->view();
        // QTRY_VERIFY polls until the popup's view becomes visible.
        QTRY_VERIFY(list->isVisible());
        // A scroll bar maximum of 0 means nothing needs scrolling. The last item's rectangle must
        // also lie inside the viewport.
        QCOMPARE(list->verticalScrollBar()->maximum(), 0);
        const QModelIndex last = diameter->model()->index(diameter->count() - 1, 0);
        QVERIFY(list->viewport()->rect().contains(list->visualRect(last)));
        diameter->hidePopup();
    }

    void checkBoxSwitchesOnlyItsOwnSection_data() { sectionRows(); }
    void checkBoxSwitchesOnlyItsOwnSection() {
        QFETCH(Section, section);
        WindowFixture window;
        window.showPage(section.page);
        window.typeInto(section.diameter, QStringLiteral("0.25"));
        // Clicking unchecks round, so the section turns rectangular.
        window.click(section.round);

        QVERIFY(!window.find<QCheckBox>(section.round)->isChecked());
        QVERIFY(window.find<QLabel>(section.diameterCaption)->isHidden());
        QVERIFY(window.find<QComboBox>(section.diameter)->isHidden());
        QVERIFY(!window.find<QLabel>(section.hCaption)->isHidden());
        QVERIFY(!window.find<QLineEdit>(section.h)->isHidden());
        // The h edit takes the place the diameter combo box held.
        QCOMPARE(window.find<QLineEdit>(section.h)->pos(),
                 window.find<QComboBox>(section.diameter)->pos());
        // b, disabled in the round layout, is enabled here.
        QVERIFY(window.find<QLabel>(section.bCaption)->isEnabled());
        QVERIFY(window.find<QLineEdit>(section.b)->isEnabled());
        // Every other section keeps its round layout, so one check box drives only its own group.
        for (const Section& other : sections) {
            if (other.round != section.round)
                verifyRound(window, other);
        }

        window.typeInto(section.h, QStringLiteral("0.3"));
        window.typeInto(section.b, QStringLiteral("0.2"));
        // Switching back to round keeps all three texts.
        window.click(section.round);

        verifyRound(window, section);
        // 0.25 was typed with a point and reads back with a comma, like h and b below.
        QCOMPARE(window.textOf(section.diameter), QStringLiteral("0,25"));
        QCOMPARE(window.textOf(section.h), QStringLiteral("0,3"));
        QCOMPARE(window.textOf(section.b), QStringLiteral("0,2"));
        QVERIFY(window.messages.shown.isEmpty());
    }

    void modeSwitchRelabelsOnlyItsOwnPage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("edit");
        // otherCaption is the other page's length caption, used to show that a switch on one page
        // leaves it alone.
        QTest::addColumn<QString>("otherCaption");
        QTest::newRow("Сужение потока") << 0 << "KonfGeomRG"
                                        << "LEditLb"
                                        << "LEdit"
                                        << "DiffLLeLb";
        QTest::newRow("Расширение потока") << 1 << "DiffFindRg"
                                           << "DiffLLeLb"
                                           << "DiffLLe"
                                           << "LEditLb";
    }
    void modeSwitchRelabelsOnlyItsOwnPage() {
        QFETCH(int, page);
        QFETCH(QString, group);
        QFETCH(QString, caption);
        QFETCH(QString, edit);
        QFETCH(QString, otherCaption);
        WindowFixture window;
        window.showPage(page);
        const QByteArray editName = edit.toLatin1();
        auto* label = window.find<QLabel>(caption.toLatin1().constData());
        auto* other = window.find<QLabel>(otherCaption.toLatin1().constData());
        // The group name plus 0 is angle-to-length, and plus 1 is length-to-angle.
        auto* angleToLength = window.find<QRadioButton>((group + "0").toLatin1().constData());
        auto* lengthToAngle = window.find<QRadioButton>((group + "1").toLatin1().constData());
        QCOMPARE(angleToLength->text(), QStringLiteral("угол->длина"));
        QCOMPARE(lengthToAngle->text(), QStringLiteral("длина->угол"));
        QVERIFY(lengthToAngle->isChecked());
        QCOMPARE(label->text(), QStringLiteral("Длина перехода"));
        window.typeInto(editName.constData(), QStringLiteral("0.5"));

        QTest::mouseClick(angleToLength, Qt::LeftButton);
        QVERIFY(angleToLength->isChecked());
        QCOMPARE(label->text(), QStringLiteral("Угол перехода"));
        // The edit's spoken name follows its caption, so both change to the angle caption.
        QCOMPARE(spokenName(window.find<QLineEdit>(editName.constData())),
                 QStringLiteral("Угол перехода"));
        QCOMPARE(other->text(), QStringLiteral("Длина перехода"));
        // The text typed in length mode stays, now with a comma.
        QCOMPARE(window.textOf(editName.constData()), QStringLiteral("0,5"));

        QTest::mouseClick(lengthToAngle, Qt::LeftButton);
        QCOMPARE(label->text(), QStringLiteral("Длина перехода"));
        QCOMPARE(other->text(), QStringLiteral("Длина перехода"));
        QCOMPARE(window.textOf(editName.constData()), QStringLiteral("0,5"));
    }

    // No page is shown first. The controls of both pages are found and checked either way.
    void inputsAreAnnouncedByTheirCaptions() {
        WindowFixture window;
        for (const Section& section : sections) {
            auto* group = window.find<QGroupBox>(section.group);
            QCOMPARE(group->accessibleName(), group->title());
            for (const auto& [caption, input] :
                 {std::pair{section.diameterCaption, section.diameter},
                  std::pair{section.hCaption, section.h}, std::pair{section.bCaption, section.b}}) {
                // Each input must list its own caption label among the labels a screen reader
                // takes it from.
                QVERIFY2(
                    labelsOf(window.find<QWidget>(input)).contains(window.find<QLabel>(caption)),
                    input);
            }
            QCOMPARE(spokenName(window.find<QWidget>(section.round)),
                     QStringLiteral("Круглый воздуховод"));
        }
        QCOMPARE(window.find<QLabel>("D2Lb")->text(), QStringLiteral("Диаметр воздуховода D2, м"));
        QCOMPARE(window.find<QLabel>("Label3")->text(),
                 QStringLiteral("Диаметр воздуховода D1, м"));
        // The spoken name keeps the caption's exact spelling, with no space after the comma.
        QCOMPARE(spokenName(window.find<QWidget>("DiffHLe")), QStringLiteral("Размер h,м"));
        QCOMPARE(spokenName(window.find<QWidget>("LEdit")), QStringLiteral("Длина перехода"));
        QCOMPARE(spokenName(window.find<QWidget>("DiffLLe")), QStringLiteral("Длина перехода"));
        QCOMPARE(spokenName(window.find<QWidget>("KonfGeomRG0")), QStringLiteral("угол->длина"));
        QCOMPARE(spokenName(window.find<QWidget>("DiffFindRg1")), QStringLiteral("длина->угол"));
    }

    void searchButtonsCarryTheirCaptions_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("spoken");
        // The caption keeps the button's line breaks and padding spaces. The spoken name has the
        // same words with those collapsed to single spaces.
        QTest::newRow("BitBtn1") << "BitBtn1"
                                 << " Входной \nконфузор"
                                 << "Входной конфузор";
        QTest::newRow("BitBtn2") << "BitBtn2"
                                 << "Конфузор"
                                 << "Конфузор";
        QTest::newRow("VnezSuzhBtn") << "VnezSuzhBtn"
                                     << "Внезапное\n  сужение "
                                     << "Внезапное сужение";
        QTest::newRow("BitBtn3") << "BitBtn3"
                                 << "Диффузор"
                                 << "Диффузор";
        QTest::newRow("BitBtn6") << "BitBtn6"
                                 << " Внезапное\nрасширение"
                                 << "Внезапное расширение";
    }
    void searchButtonsCarryTheirCaptions() {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, spoken);
        WindowFixture window;
        auto* control = window.find<QPushButton>(button.toLatin1().constData());
        QCOMPARE(control->text(), caption);
        // Each search button also carries an icon.
        QVERIFY(!control->icon().isNull());
        QCOMPARE(spokenName(control), spoken);
    }

    void nothingInTheSearchGroupsIsClipped_data() {
        QTest::addColumn<QString>("group");
        QTest::newRow("GroupBox5") << "GroupBox5";
        QTest::newRow("GroupBox1") << "GroupBox1";
    }
    void nothingInTheSearchGroupsIsClipped() {
        QFETCH(QString, group);
        WindowFixture window;
        // Hidden controls too: the h edits must fit when they are shown.
        auto* box = window.find<QGroupBox>(group.toLatin1().constData());
        // findChildren searches recursively, so controls of nested groups are visited too.
        for (QWidget* control : box->findChildren<QWidget*>()) {
            QWidget* parent = control->parentWidget();
            if (!qobject_cast<QGroupBox*>(parent))
                continue; // the inner parts of combo boxes
            // geometry is in the parent's coordinates and rect() starts at 0,0, so containment
            // means the control lies wholly inside its parent.
            QVERIFY2(parent->rect().contains(control->geometry()),
                     qPrintable(control->objectName() + " sticks out of " + parent->objectName()));
            // Labels and buttons must also be at least as large as their size hint in both
            // directions, or their text is cut.
            if (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control)) {
                const QSize needed = control->sizeHint();
                QVERIFY2(needed.width() <= control->width() && needed.height() <= control->height(),
                         qPrintable(QStringLiteral("%1 is clipped: needs %2×%3, has %4×%5")
                                        .arg(control->objectName())
                                        .arg(needed.width())
                                        .arg(needed.height())
                                        .arg(control->width())
                                        .arg(control->height())));
            }
        }
        // The nested groups stay clear of the outer group's title.
        for (QGroupBox* inner : box->findChildren<QGroupBox*>()) {
            // A group box's contentsRect leaves out its title, so the intersection keeps the inner
            // geometry unchanged only when the inner group lies wholly below the title.
            QVERIFY2(inner->geometry().intersected(box->contentsRect()) == inner->geometry(),
                     qPrintable(inner->objectName() + " overlaps the title"));
        }
    }

private:
    // Adds one row per section, named by its check box, for the tests that share the section
    // column.
    static void sectionRows() {
        QTest::addColumn<Section>("section");
        for (const Section& section : sections)
            QTest::newRow(section.round) << section;
    }

    // The round layout: diameter shown, h hidden, b visible but disabled along with its caption. A
    // failing QVERIFY here returns only from this helper, but the test is still marked failed.
    static void verifyRound(WindowFixture& window, const Section& section) {
        QVERIFY(window.find<QCheckBox>(section.round)->isChecked());
        QVERIFY(!window.find<QLabel>(section.diameterCaption)->isHidden());
        QVERIFY(!window.find<QComboBox>(section.diameter)->isHidden());
        QVERIFY(window.find<QLabel>(section.hCaption)->isHidden());
        QVERIFY(window.find<QLineEdit>(section.h)->isHidden());
        QVERIFY(!window.find<QLabel>(section.bCaption)->isHidden());
        QVERIFY(!window.find<QLineEdit>(section.b)->isHidden());
        QVERIFY(!window.find<QLabel>(section.bCaption)->isEnabled());
        QVERIFY(!window.find<QLineEdit>(section.b)->isEnabled());
    }
};

QTEST_MAIN(SectionInputsWindowTest)
#include "section_inputs_window_test.moc"
