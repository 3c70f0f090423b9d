/*
 * Checks DecimalCommaFilter: once it is bound to a line edit or an editable combo box, a typed
 * point, main or keypad, reaches the text as a comma. Text pasted with Ctrl+V keeps its point. In
 * the real window the two confusor inputs keep a typed point. The data rows choose which widget
 * the filter is bound to and which widget receives the key events.
 */
#include "shell/key_filter.h"
#include "support/window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

// A typed point becomes a comma where the filter is bound, and only there.
class KeyFilterTest : public QObject {
    Q_OBJECT

private slots:
    void typedPointBecomesComma_data() {
        QTest::addColumn<bool>("comboBox");
        QTest::addColumn<bool>("keysAtTheLineEdit");
        QTest::newRow("edit") << false << true;
        QTest::newRow("editable combo box, keys at its line edit") << true << true;
        // Where the keyboard sends them: the combo box passes them on itself.
        QTest::newRow("editable combo box, keys at the box") << true << false;
    }
    void typedPointBecomesComma() {
        QFETCH(bool, comboBox);
        QFETCH(bool, keysAtTheLineEdit);
        QWidget window;
        QLineEdit edit(&window);
        QComboBox combo(&window);
        combo.setEditable(true);
        DecimalCommaFilter filter;
        // Text always lands in a line edit: the combo box's own one in the combo rows, although
        // the filter is bound to the combo box itself.
        QLineEdit* typedInto = comboBox ? combo.lineEdit() : &edit;
        filter.bind(comboBox ? static_cast<QWidget*>(&combo) : &edit);
        // With keysAtTheLineEdit false the keys go to the combo box, which passes them to its line
        // edit.
        QWidget* keysTo = keysAtTheLineEdit ? static_cast<QWidget*>(typedInto) : &combo;

        QTest::keyClicks(keysTo, QStringLiteral("0.45"));
        QCOMPARE(typedInto->text(), QStringLiteral("0,45"));
        // The keypad point is turned too, and lands after the existing text: "0,45" becomes
        // "0,45,".
        QTest::keyClick(keysTo, Qt::Key_Period, Qt::KeypadModifier);
        QCOMPARE(typedInto->text(), QStringLiteral("0,45,"));
    }

    void pastedTextIsLeftAsItIs() {
        QLineEdit edit;
        DecimalCommaFilter filter;
        filter.bind(&edit);
        // Ctrl+V pastes "1.5"; the expected text shows the filter leaves pasted points alone.
        QGuiApplication::clipboard()->setText(QStringLiteral("1.5"));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("1.5"));
    }

    void confusorInputsKeepThePoint_data() {
        QTest::addColumn<QString>("input");
        QTest::newRow("angle") << "ColKonf1";
        QTest::newRow("ratio") << "StrKonf1";
    }
    void confusorInputsKeepThePoint() {
        QFETCH(QString, input);
        WindowFixture window;
        // The expected text shows that in these inputs a typed point survives.
        window.typeInto(input.toLatin1().constData(), QStringLiteral("0.15"));
        QCOMPARE(window.textOf(input.toLatin1().constData()), QStringLiteral("0.15"));
    }
};

QTEST_MAIN(KeyFilterTest)
#include "key_filter_test.moc"
