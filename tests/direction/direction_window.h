#pragma once

#include "support/window_fixture.h"

#include <QRadioButton>

// The main window opened on the page "Изменение направления потока", as a
// person clicks its tab, with the ways of checking what the page shows.
class DirectionWindow : public WindowFixture {
public:
    DirectionWindow() { showPage(2); }

    // Types one character after another, as each keystroke runs the handlers.
    void typeKey(const char* name, QChar key) { QTest::keyClick(lineOf(name), key.toLatin1()); }

    // Selects the whole text and types over it, so it never stands empty.
    void typeOver(const char* name, const QString& text) {
        QLineEdit* input = lineOf(name);
        input->setFocus();
        input->selectAll();
        QTest::keyClicks(input, text);
    }

    bool shows(const char* name) { return find<QWidget>(name)->isVisible(); }

    int comboIndex(const char* name) { return find<QComboBox>(name)->currentIndex(); }

    // The general error report's message, the only message shown so far.
    QString reported() {
        if (messages.shown.size() != 1)
            return QStringLiteral("%1 messages").arg(messages.shown.size());
        const ShownMessage& report = messages.shown.front();
        if (report.kind != QStringLiteral("error") || report.caption != QStringLiteral("Велор"))
            return report.kind + QLatin1Char(' ') + report.caption;
        return report.text;
    }
};
