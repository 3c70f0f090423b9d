/*
 * Drives the main window through WindowFixture and checks what a user meets. That covers its
 * title, icon and fixed centred size, the three tab pages and the place and caption of each group
 * box. It also covers the exit button over the tab row, and closing four ways with no message
 * shown. Other tests cover destroying the window while a list has focus, the about box, Tab order,
 * and labels tied to their controls. Each test builds its own fixture. window.messages.shown
 * records the message boxes the window raises, which is how closing is checked to ask nothing and
 * the about box is read.
 */
#include "support/screen_reader.h"
#include "support/window_fixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <memory>

// The main window as a person meets it: its frame, pages, groups and commands.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensCentredAtItsFixedSize() {
        WindowFixture window;
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Велор"));
        QCOMPARE(window.form.windowTitle(), QStringLiteral("Велор 2.0"));
        // The program's icon, drawn at the sizes the window system asks for.
        QVERIFY(!window.form.windowIcon().pixmap(16).isNull());
        // The same 732×489 the tab widget must fill exactly in the next test.
        QCOMPARE(window.form.centralWidget()->size(), QSize(732, 489));
        // Equal minimum and maximum sizes fix the window's size; with the maximize hint cleared it
        // cannot be enlarged from the frame either.
        QCOMPARE(window.form.minimumSize(), window.form.maximumSize());
        QVERIFY(!(window.form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window.form.windowFlags() & Qt::WindowMinimizeButtonHint);
        // Offset between the window's centre and the centre of the screen's available area; up to
        // 2 in x plus y is allowed, so (1, 1) passes and (2, 1) fails.
        const QPoint offset =
            window.form.geometry().center() - window.form.screen()->availableGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 2, "the window is not centred");
    }

    void showsThreePagesTheFirstActive() {
        WindowFixture window;
        auto* pages = window.find<QTabWidget>("PageControl1");
        QCOMPARE(pages->geometry(), QRect(0, 0, 732, 489));
        QCOMPARE(pages->count(), 3);
        QCOMPARE(pages->currentIndex(), 0);
        const QStringList captions{QStringLiteral("Сужение потока"),
                                   QStringLiteral("Расширение потока"),
                                   QStringLiteral("Изменение направления потока")};
        for (int page = 0; page < 3; ++page) {
            QCOMPARE(pages->tabText(page), captions[page]);
            QVERIFY(!pages->tabIcon(page).isNull());
        }
        QCOMPARE(pages->iconSize(), QSize(32, 32));
    }

    void placesEveryGroup_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        // Both transition-search groups, on the first and second pages, carry this same caption.
        const QString search = QStringLiteral("Поиск геометрических характеристик перехода");
        QTest::newRow("KonfGB") << "TabSheet1"
                                << "KonfGB"
                                << "Конфузор" << QRect(2, 219, 370, 200);
        QTest::newRow("GroupBox2") << "TabSheet1"
                                   << "GroupBox2"
                                   << "Конфузор входной" << QRect(2, 10, 370, 200);
        QTest::newRow("GroupBox5") << "TabSheet1"
                                   << "GroupBox5" << search << QRect(383, 10, 340, 239);
        QTest::newRow("GroupBox9") << "TabSheet1"
                                   << "GroupBox9"
                                   << "Внезапное сужение потока" << QRect(383, 249, 340, 160);
        QTest::newRow("GroupBox3") << "TabSheet2"
                                   << "GroupBox3"
                                   << "Круглый диффузор" << QRect(8, 2, 361, 287);
        QTest::newRow("GroupBox1") << "TabSheet2"
                                   << "GroupBox1" << search << QRect(376, 2, 341, 223);
        QTest::newRow("GroupBox10") << "TabSheet2"
                                    << "GroupBox10"
                                    << "Внезапное расширение потока" << QRect(376, 227, 340, 150);
        QTest::newRow("GroupBox8") << "TabSheet3"
                                   << "GroupBox8"
                                   << "Отвод" << QRect(3, -1, 353, 266);
        QTest::newRow("GroupBox11") << "TabSheet3"
                                    << "GroupBox11"
                                    << "Колено z-образное" << QRect(360, -1, 345, 266);
        QTest::newRow("GroupBox12")
            << "TabSheet3"
            << "GroupBox12"
            << "Колено с острыми кромками на повороте" << QRect(3, 269, 518, 164);
    }
    void placesEveryGroup() {
        QFETCH(QString, page);
        QFETCH(QString, group);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        WindowFixture window;
        auto* box = window.find<QGroupBox>(group.toLatin1().constData());
        // The box's parent must be the page's sheet itself, not a widget nested inside it.
        QCOMPARE(box->parentWidget()->objectName(), page);
        QCOMPARE(box->title(), caption);
        QCOMPARE(box->geometry(), place);
        // Everything the group holds fits inside it.
        for (const QWidget* control : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(box->rect().contains(control->geometry()),
                     qPrintable(control->objectName() + " sticks out of " + group));
    }

    void pagesFitTheirGroups() {
        WindowFixture window;
        auto* pages = window.find<QTabWidget>("PageControl1");
        for (int page = 0; page < pages->count(); ++page) {
            const QWidget* sheet = pages->widget(page);
            // bottom() is y + height − 1, so being below the sheet's height means the box's last
            // row is still on the page.
            for (const QGroupBox* box : sheet->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(box->geometry().bottom() < sheet->height(),
                         qPrintable(box->objectName() + " is cut off at the page's bottom"));
        }
    }

    void exitButtonLiesOverTheTabRow() {
        WindowFixture window;
        auto* exit = window.find<QPushButton>("BitBtn5");
        QCOMPARE(exit->text(), QStringLiteral("Выход"));
        QCOMPARE(exit->geometry(), QRect(641, 2, 83, 35));
        QCOMPARE(exit->parentWidget(), window.form.centralWidget());
        QVERIFY(!exit->icon().isNull());
        const QTabBar* tabs = window.find<QTabWidget>("PageControl1")->tabBar();
        // The last tab's right edge must lie left of the button, or that tab would sit under it.
        QVERIFY2(tabs->tabRect(tabs->count() - 1).right() < exit->x(), "a tab hides under Выход");
        // Still visible on another page.
        window.find<QTabWidget>("PageControl1")->setCurrentIndex(2);
        QVERIFY(exit->isVisible());
    }

    void closesWithoutAQuestion_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Выход") << "button";
        QTest::newRow("Файл → Закрыть") << "menu";
        QTest::newRow("Alt+F4") << "shortcut";
        QTest::newRow("title bar") << "frame";
    }
    void closesWithoutAQuestion() {
        QFETCH(QString, way);
        WindowFixture window;
        if (way == "button") {
            window.click("BitBtn5");
        } else if (way == "menu") {
            auto* fileMenu = window.find<QMenu>("FileMi");
            clickMenuBarItem(window, fileMenu->menuAction());
            // Waits for the File menu to pop up before clicking in it.
            QTRY_VERIFY(fileMenu->isVisible());
            QAction* close = window.form.findChild<QAction*>(QStringLiteral("CloseMi"));
            QCOMPARE(close->text(), QStringLiteral("Закрыть"));
            // The click point is the centre of the action within the menu's own coordinates.
            QTest::mouseClick(fileMenu, Qt::LeftButton, {},
                              fileMenu->actionGeometry(close).center());
        } else if (way == "shortcut") {
            QTest::keyClick(&window.form, Qt::Key_F4, Qt::AltModifier);
        } else {
            // close() stands for the title bar's close button.
            window.form.close();
        }
        // QTRY_VERIFY retries until the window is hidden or its timeout runs out.
        QTRY_VERIFY(!window.form.isVisible());
        // Closing must not raise any message box, such as a confirmation.
        QVERIFY(window.messages.shown.isEmpty());
    }

    // Destroying a shown window takes the focus from a list whose typed text
    // matches an item, which Qt reports as a pick: the handler must not run on
    // forms already gone (a crash, or a use after free under the sanitizers).
    void destroyingTheWindowRunsNoHandler_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("item");
        QTest::newRow("sudden expansion") << 1 << "VnRasshCb"
                                          << "0,6";
        QTest::newRow("diffuser angle") << 1 << "ColDiff"
                                        << "30";
        QTest::newRow("Z-shaped elbow") << 2 << "UtkaColCb"
                                        << "1";
    }
    void destroyingTheWindowRunsNoHandler() {
        QFETCH(int, page);
        QFETCH(QString, list);
        QFETCH(QString, item);
        // Held in a unique_ptr so the window can be destroyed inside the test, while the focus is
        // still in the list.
        auto window = std::make_unique<WindowFixture>();
        window->showPage(page);
        window->typeInto(list.toLatin1().constData(), item);
        // Without focus in the list's line edit, destroying the window would not move the focus,
        // and the test would prove nothing.
        QVERIFY(window->lineOf(list.toLatin1().constData())->hasFocus());
        // The test has no check after this: it passes as long as the destruction does not crash.
        window.reset();
    }

    void aboutBoxLeavesTheWindowAsItWas() {
        WindowFixture window;
        QAction* about = window.form.findChild<QAction*>(QStringLiteral("AboutMi"));
        QCOMPARE(about->text(), QStringLiteral("О программе..."));
        QVERIFY(!about->menu()); // runs straight from the menu bar
        clickMenuBarItem(window, about);
        // Exactly one message box must be recorded for a single click.
        QCOMPARE(window.messages.shown.size(), 1);
        const ShownMessage& box = window.messages.shown.front();
        QCOMPARE(box.kind, QStringLiteral("about"));
        QCOMPARE(box.caption, QStringLiteral("О программе..."));
        QVERIFY(!box.text.isEmpty());
        // Rejects carriage returns in the about text.
        QVERIFY(!box.text.contains('\r'));
        QVERIFY(window.form.isVisible());
    }

    void tabVisitsThePageGroupsInOrderThenTheExitButton() {
        WindowFixture window;
        QTabBar* tabs = window.find<QTabWidget>("PageControl1")->tabBar();
        tabs->setFocus();
        QStringList visited;
        // The loop starts on the tab bar, so the isEmpty check forces at least one step before the
        // return to the tab bar ends it; the cap of 100 stops a Tab order that never comes back.
        while (QApplication::focusWidget() != tabs || visited.isEmpty()) {
            visited << window.tabToNext()->objectName();
            QVERIFY2(visited.size() < 100, "Tab never returns to the page tabs");
        }
        // The groups in their order, hidden and disabled inputs skipped, then "Выход".
        const QStringList confusor{"ColKonf1", "StrKonf1", "VelorKonf", "FindVelorKonfBtn"};
        const QStringList inletConfusor{"VZapodl", "ColKonf", "StrKonf", "VKonfVelor", "VKonfBtn"};
        const QStringList transitionSearch{"DiffD1",  "D1CB",        "DiffD2",
                                           "D2CB",    "KonfGeomRG0", "LEdit",
                                           "BitBtn1", "BitBtn2",     "VnezSuzhBtn"};
        const QStringList suddenContraction{"VnSuzhCb", "VnSuzhBtn", "VnSuzhLe"};
        const QStringList exitThenTabs{"BitBtn5", tabs->objectName()};
        QCOMPARE(visited,
                 confusor + inletConfusor + transitionSearch + suddenContraction + exitThenTabs);
    }

    void captionsNameTheirControls_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("control");
        QTest::newRow("angle") << "Label9"
                               << "ColKonf1";
        QTest::newRow("ratio") << "Label10"
                               << "StrKonf1";
        QTest::newRow("read-out") << "Label34"
                                  << "VelorKonf";
    }
    void captionsNameTheirControls() {
        QFETCH(QString, label);
        QFETCH(QString, control);
        WindowFixture window;
        auto* caption = window.find<QLabel>(label.toLatin1().constData());
        QWidget* named = window.find<QWidget>(control.toLatin1().constData());
        QCOMPARE(caption->buddy(), named);
        // A screen reader finds the caption, and the group's title, as the control's labels.
        const QObjectList labels = labelsOf(named);
        QVERIFY(labels.contains(caption));
        QVERIFY(labels.contains(window.find<QGroupBox>("KonfGB")));
        // Set with room to spare: a caption that does not fit would be clipped.
        QVERIFY2(caption->sizeHint().width() <= caption->width(),
                 qPrintable(caption->text() + " is clipped"));
    }

private:
    static void clickMenuBarItem(WindowFixture& window, QAction* item) {
        auto* menuBar = window.find<QMenuBar>("MainMenu1");
        // Clicks the centre of the item's rectangle on the menu bar, as a user would.
        QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(item).center());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
