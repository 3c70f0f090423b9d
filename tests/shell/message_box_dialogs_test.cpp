/*
 * Checks each kind of MessageBoxDialogs call (warning, error, confirm, about) against a real
 * QMessageBox. Before each blocking call, answerNextBox queues a zero-delay timer. The modal box's
 * own event loop runs that timer, which records the box's icon, caption, text, sorted button texts
 * and default button into a SeenBox and then clicks the chosen answer. Once the call returns,
 * showsEachKind compares the record and confirm's result with the data row.
 */
#include "shell/application_setup.h"
#include "shell/message_box_dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

// The real message boxes: icon, caption, lines, Russian buttons, default, answer.
class MessageBoxDialogsTest : public QObject {
    Q_OBJECT

    struct SeenBox {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString caption;
        QString text;
        QStringList buttons;
        QString defaultButton;
    };

    // Reads the box that opens next and answers it with the given button.
    static void answerNextBox(SeenBox& seen, QMessageBox::StandardButton answer) {
        // The zero-delay timer only fires once control is back in an event loop, which here is the
        // message box's modal loop, so the box is already open. Capturing `seen` by reference is
        // fine because the dialog call does not return until the box is answered.
        QTimer::singleShot(0, qApp, [&seen, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // If no modal message box is active when the timer fires, nothing is recorded or
            // clicked, and the comparisons then meet the SeenBox defaults.
            if (!box)
                return;
            seen.icon = box->icon();
            seen.caption = box->windowTitle();
            seen.text = box->text();
            for (QAbstractButton* button : box->buttons())
                seen.buttons << button->text();
            // Sorting makes the check independent of the order the box lays its buttons out in.
            // The expected lists are written already sorted: "OK" (Latin 'O', 0x4F) sorts before
            // "Отмена" (Cyrillic 'О', 0x41E).
            seen.buttons.sort();
            // A box with no default button records an empty string.
            seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            QTest::mouseClick(box->button(answer), Qt::LeftButton);
        });
    }

private slots:
    // initTestCase runs once before any test function, so every row sees the same application
    // setup.
    void initTestCase() { setUpApplication(*qApp); }

    void showsEachKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        // The icon is carried as an int and compared as an int.
        QTest::addColumn<int>("icon");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("defaultButton");
        QTest::addColumn<bool>("answerSaysGoOn");
        const QStringList ok{QStringLiteral("OK")};
        const QStringList okCancel{QStringLiteral("OK"), QStringLiteral("Отмена")};
        QTest::newRow("warning") << "warning" << QMessageBox::Ok << int(QMessageBox::Warning) << ok
                                 << "OK" << false;
        QTest::newRow("error") << "error" << QMessageBox::Ok << int(QMessageBox::Critical) << ok
                               << "OK" << false;
        QTest::newRow("question, OK")
            << "confirm" << QMessageBox::Ok << int(QMessageBox::Information) << okCancel << "Отмена"
            << true;
        QTest::newRow("question, Cancel")
            << "confirm" << QMessageBox::Cancel << int(QMessageBox::Information) << okCancel
            << "Отмена" << false;
        QTest::newRow("about") << "about" << QMessageBox::Cancel << int(QMessageBox::Information)
                               << okCancel << "OK" << false;
    }
    void showsEachKind() {
        QFETCH(QString, kind);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(int, icon);
        QFETCH(QStringList, buttons);
        QFETCH(QString, defaultButton);
        QFETCH(bool, answerSaysGoOn);

        QWidget owner;
        // The owner is shown so that the dialogs have a visible parent for their boxes.
        owner.show();
        MessageBoxDialogs dialogs(&owner);
        SeenBox seen;
        // This must come before the dialog call, because that call blocks until the box is
        // answered.
        answerNextBox(seen, answer);
        const QString caption = QStringLiteral("Внимание");
        // The lines are split by '\r', and the box is expected to show '\n' instead, so "строка
        // \rвторая" must read back as "строка \nвторая".
        const QString text = QStringLiteral("Первая строка \rвторая");
        // Only confirm assigns goOn, so the other kinds keep false and their rows expect false.
        bool goOn = false;
        if (kind == "warning")
            dialogs.warning(caption, text);
        else if (kind == "error")
            dialogs.error(caption, text);
        else if (kind == "confirm")
            goOn = dialogs.confirm(caption, text);
        else
            dialogs.about(caption, text);

        QCOMPARE(int(seen.icon), icon);
        QCOMPARE(seen.caption, caption);
        QCOMPARE(seen.text, QStringLiteral("Первая строка \nвторая"));
        QCOMPARE(seen.buttons, buttons);
        QCOMPARE(seen.defaultButton, defaultButton);
        QCOMPARE(goOn, answerSaysGoOn);
    }
};

QTEST_MAIN(MessageBoxDialogsTest)
#include "message_box_dialogs_test.moc"
