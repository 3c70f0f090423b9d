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
        QTest::newRow("edit") << false;
        QTest::newRow("editable combo box") << true;
    }
    void typedPointBecomesComma() {
        QFETCH(bool, comboBox);
        QWidget window;
        QLineEdit edit(&window);
        QComboBox combo(&window);
        combo.setEditable(true);
        DecimalCommaFilter filter;
        // A combo box takes the keys itself and hands them to its line edit.
        QWidget* typedInto = comboBox ? static_cast<QWidget*>(&combo) : &edit;
        const QLineEdit* shown = comboBox ? combo.lineEdit() : &edit;
        filter.bind(typedInto);

        QTest::keyClicks(typedInto, QStringLiteral("0.45"));
        QCOMPARE(shown->text(), QStringLiteral("0,45"));
        QTest::keyClick(typedInto, Qt::Key_Period, Qt::KeypadModifier);
        QCOMPARE(shown->text(), QStringLiteral("0,45,"));
    }

    void pastedTextIsLeftAsItIs() {
        QLineEdit edit;
        DecimalCommaFilter filter;
        filter.bind(&edit);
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
        window.typeInto(input.toLatin1().constData(), QStringLiteral("0.15"));
        QCOMPARE(window.textOf(input.toLatin1().constData()), QStringLiteral("0.15"));
    }
};

QTEST_MAIN(KeyFilterTest)
#include "key_filter_test.moc"
