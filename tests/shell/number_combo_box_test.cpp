#include "shell/number_combo_box.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QtTest>

// The window's lists are built editable from the start, past QComboBox's own
// way of becoming editable; they must still take what is typed and open as a
// Qt editable list does.
class NumberComboBoxTest : public QObject {
    Q_OBJECT

private slots:
    void typedTextStaysAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pressEnter");
        // Completion would turn these into the items they begin.
        QTest::newRow("start of an item") << "1" << false;
        QTest::newRow("start of an item, Enter") << "1" << true;
        QTest::newRow("start of an item, other case") << "1e" << false;
        QTest::newRow("no item, Enter") << "7,5" << true;
    }
    void typedTextStaysAsTyped() {
        QFETCH(QString, typed);
        QFETCH(bool, pressEnter);
        NumberComboBox list;
        list.addItems({QStringLiteral("10"), QStringLiteral("1E5"), QStringLiteral("20")});
        list.setEditText({});
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));

        QTest::keyClicks(&list, typed);
        if (pressEnter)
            QTest::keyClick(&list, Qt::Key_Return);

        QCOMPARE(list.currentText(), typed);
        QCOMPARE(list.count(), 3);
    }

    void opensAsAQtEditableList() {
        QWidget window;
        NumberComboBox list(&window);
        QComboBox reference(&window);
        reference.setEditable(true);
        for (QComboBox* box : {static_cast<QComboBox*>(&list), &reference}) {
            box->setGeometry(10, 10, 120, 21);
            for (int item = 0; item < 26; ++item)
                box->addItem(QString::number(item));
            box->setMaxVisibleItems(8);
        }
        window.resize(300, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const auto opened = [](QComboBox& box) {
            box.showPopup();
            QAbstractItemView* view = box.view();
            const QRect popup = view->window()->geometry();
            const auto shown =
                std::tuple(view->verticalScrollBarPolicy(),
                           QByteArray(view->itemDelegate()->metaObject()->className()),
                           popup.size(), popup.topLeft() - box.mapToGlobal(QPoint()));
            box.hidePopup();
            return shown;
        };
        reference.move(list.pos()); // the same place on screen, one after the other
        QCOMPARE(opened(list), opened(reference));
    }
};

QTEST_MAIN(NumberComboBoxTest)
#include "number_combo_box_test.moc"
