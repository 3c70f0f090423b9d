#pragma once

#include "support/window_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QtTest>

// A transition search as a person runs it: fill in the group, press the search
// button, answer the question if one comes. Every text and every check mark of
// the window is compared before and after the press, so a row states all that
// the search may change and nothing else may.

namespace search {

inline const QString aboutDiffuser = QStringLiteral(
    "confirm|Внимание|Возможно Вы ошиблись!\rПервое сечение F1 меньше F2\rэто диффузор!\rВсе "
    "равно?");
inline const QString aboutConfusor = QStringLiteral(
    "confirm|Внимание|Возможно Вы ошиблись!\rПервое сечение F1 больше F2\rэто конфузор!\rВсе "
    "равно?");
inline const QString aboutExpansion =
    QStringLiteral("confirm|Внимание|Возможно Вы ошиблись!\rПервое сечение F1 меньше F2\rэто "
                   "расширение потока!\rВсе равно?");
inline const QString aboutContraction =
    QStringLiteral("confirm|Внимание|Возможно Вы ошиблись!\rПервое сечение F1 больше F2\rэто "
                   "сужение потока!\rВсе равно?");
inline const QString zeroDivision = QStringLiteral("warning|Ошибка|На ноль делить нельзя");

inline QString report(const QString& message) {
    return QStringLiteral("error|Велор|") + message + QLatin1Char('.');
}

// Every text by its control's name (a combo box by its own), and every check mark.
inline QMap<QString, QString> stateOf(QWidget& window) {
    QMap<QString, QString> state;
    for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        auto* comboBox = qobject_cast<QComboBox*>(edit->parentWidget());
        state[comboBox ? comboBox->objectName() : edit->objectName()] = edit->text();
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isCheckable())
            state[button->objectName()] = button->isChecked() ? "checked" : "unchecked";
    }
    return state;
}

constexpr int contraction = 0;
constexpr int expansion = 1;
constexpr bool ok = true;
constexpr bool cancel = false;

inline void addColumns() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("messages");
}

// One row of a search's table: the steps before the click, the button, the
// answer to a question, every text that changes and the boxes shown.
inline void row(const char* name, int page, const QStringList& steps, const char* button,
                bool answer, const QStringList& changes, const QStringList& messages = {}) {
    QTest::newRow(name) << page << steps << QString::fromLatin1(button) << answer << changes
                        << messages;
}

// Each step as WindowFixture::perform() takes it.
inline void run() {
    QFETCH(int, page);
    QFETCH(QStringList, steps);
    QFETCH(QString, button);
    QFETCH(bool, answer);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, messages);

    WindowFixture window;
    window.showPage(page);
    for (const QString& step : steps)
        window.perform(step);
    QVERIFY2(window.messages.shown.isEmpty(), "filling in the group asked something");
    window.messages.confirmAnswer = answer;

    QMap<QString, QString> expected = stateOf(window.form);
    for (const QString& change : changes) {
        const QString name = change.section(QLatin1Char('='), 0, 0);
        QVERIFY2(expected.contains(name), qPrintable(name));
        expected[name] = change.section(QLatin1Char('='), 1);
    }
    window.click(button.toLatin1().constData());

    // Compared one control at a time, so a failure names the controls that differ.
    const QMap<QString, QString> after = stateOf(window.form);
    QStringList differences;
    for (auto control = expected.cbegin(); control != expected.cend(); ++control) {
        if (after.value(control.key()) != control.value())
            differences << control.key() + "=" + after.value(control.key()) + " instead of " +
                               control.value();
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
    QStringList shown;
    for (const ShownMessage& message : window.messages.shown)
        shown << message.kind + QLatin1Char('|') + message.caption + QLatin1Char('|') +
                     message.text;
    QCOMPARE(shown, messages);
}

} // namespace search
