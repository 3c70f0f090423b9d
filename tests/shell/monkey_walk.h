/*
 * Runs a seeded random walk over the window. Monkey gathers the named, visible, enabled controls
 * of the current page, then by chance types into one, picks an item, clicks a button or switches
 * page. After each action it checks the boxes newly shown, any Qt warnings, the texts written into
 * other line edits, and that the window is still visible. Walk holds the seed, the action counts
 * and a bounded trail of recent log entries, which report() turns into a replay recipe. The caller
 * sets walk.current before each step(); untouched() and actedOnCount() then read the name sets
 * that begin() fills.
 */
#pragma once

#include "shell/monkey_checks.h"
#include "shell/monkey_texts.h"
#include "support/window_fixture.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <cstddef>
#include <deque>
#include <exception>

// One random walk over the window: its actions, the trail it leaves for a
// replay, and the checks after every action.
namespace monkey {

inline constexpr int defaultActions = 3000;
inline constexpr quint64 defaultSeed = 20261213;
// The trail keeps only the last 25 entries, so a report shows the actions leading up to a failure.
inline constexpr std::size_t trailLength = 25;

// The length-or-angle edits whose text a search hands on as typed.
struct VerbatimCopy {
    const char* target;
    const char* source;
};
// A write into a target edit is accepted when it equals the source edit's current text, even if it
// is not in the window's number format.
inline constexpr VerbatimCopy verbatimCopies[] = {
    {"ColKonf", "LEdit"}, {"ColKonf1", "LEdit"}, {"ColDiff", "DiffLLe"}};

// Where the walk is, so that a Qt fatal message or a terminate can still tell
// how to get there again.
struct Walk {
    quint64 seed = defaultSeed;
    int actions = defaultActions;
    // The test's loop sets this before each step; report() prints it as the failing action.
    int current = 0;
    std::deque<QString> trail;
    // The Qt message handler appends here, and step() fails as soon as the list is not empty.
    QStringList qtMessages;

    void log(const QString& entry) {
        trail.push_back(entry);
        // After 30 log entries only entries 6 to 30 remain.
        if (trail.size() > trailLength)
            trail.pop_front();
    }

    QString report(const QString& failure) const {
        // Qt's arg() replaces every occurrence of the lowest marker, so the seed fills both %1s
        // and the current action fills both %2s. With seed 20261213 failing at action 17, this
        // gives "VELOR_MONKEY_SEED=20261213 VELOR_MONKEY_ACTIONS=17", which replays up to the
        // failing action.
        QString text = QStringLiteral("seed %1, action %2 of %3: %4\nreplay with "
                                      "VELOR_MONKEY_SEED=%1 VELOR_MONKEY_ACTIONS=%2\n"
                                      "recent actions:")
                           .arg(seed)
                           .arg(current)
                           .arg(actions)
                           .arg(failure);
        for (const QString& entry : trail)
            text += QStringLiteral("\n  ") + entry;
        return text;
    }
};

inline QString escaped(QString text) {
    // A carriage return is written as the two characters "\r", so each box stays on one line of
    // the report.
    return text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
}

inline QString describe(const ShownMessage& shown) {
    // The three-argument arg() fills all markers in one pass, so a '%' inside a caption is never
    // substituted again.
    return QStringLiteral("%1 \"%2\": \"%3\"").arg(shown.kind, shown.caption, escaped(shown.text));
}

// The control a person acts on through a line edit: the edit, or its combo box.
inline QString controlNameOf(const QLineEdit* edit) {
    if (!edit->objectName().isEmpty())
        return edit->objectName();
    // An edit with no name of its own is reported by its parent's name (an editable combo box's
    // edit), or by an empty name when it has no parent.
    return edit->parentWidget() ? edit->parentWidget()->objectName() : QString();
}

// The kinds of control a person types into, picks from or clicks.
inline bool isActedOn(const QWidget* widget) {
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractButton*>(widget);
}

class Monkey {
public:
    // Seeding from walk.seed makes the same seed repeat the same actions. The line edits are
    // gathered once, here, so only these are watched and checked.
    Monkey(WindowFixture& window, Walk& walk)
        : m_window(window), m_walk(walk), m_random(walk.seed),
          m_pages(window.find<QTabWidget>("PageControl1")),
          m_lineEdits(window.form.findChildren<QLineEdit*>()) {
        for (QLineEdit* edit : m_lineEdits) {
            // m_context is the connection context, so these connections end with the Monkey. Every
            // intermediate text an edit takes during an action counts as seen, and a conversion
            // report may quote any of them.
            QObject::connect(edit, &QLineEdit::textChanged, &m_context,
                             [this](const QString& text) { m_textsSeen.insert(text); });
        }
    }

    // Object names the walk addresses controls by, each naming one control.
    QStringList duplicateNames() const {
        // The walk reaches controls through the fixture by object name, so a name shared by two
        // acted-on widgets would make the target ambiguous.
        QHash<QString, int> count;
        for (const QWidget* widget : m_window.form.findChildren<QWidget*>()) {
            if (isActedOn(widget) && !widget->objectName().isEmpty())
                ++count[widget->objectName()];
        }
        QStringList duplicates;
        for (auto it = count.cbegin(); it != count.cend(); ++it) {
            if (it.value() > 1)
                duplicates << it.key();
        }
        return duplicates;
    }

    // One random action and the checks after it; the first fault found, if any.
    QString step() {
        // Only boxes appended after this index belong to this action.
        const qsizetype shownBefore = m_window.messages.shown.size();
        QHash<const QLineEdit*, QString> textsBefore;
        // The seen texts restart from the edits' current texts, so a quoted text must come from
        // this action.
        m_textsSeen.clear();
        for (const QLineEdit* edit : m_lineEdits) {
            textsBefore.insert(edit, edit->text());
            m_textsSeen.insert(edit->text());
        }
        // Each step answers confirm questions OK or Cancel with equal chance; begin() logs which.
        m_window.messages.confirmAnswer = monkey::below(m_random, 2) == 0;
        // A page switch leaves the target empty, so the write check then skips only edits with no
        // control name.
        m_target.clear();
        try {
            act();
        } catch (const std::exception& failure) {
            return QStringLiteral("a failure escaped the guard: ") +
                   QString::fromUtf8(failure.what());
        } catch (...) {
            return QStringLiteral("something not a failure escaped the guard");
        }
        // The popup is closed before the checks so that the next action's input does not go to it.
        closeLeftOverPopup();
        for (qsizetype i = shownBefore; i < m_window.messages.shown.size(); ++i) {
            const ShownMessage& shown = m_window.messages.shown.at(i);
            m_walk.log(QStringLiteral("    shown ") + describe(shown));
            if (!monkey::isKnownMessage(shown, m_textsSeen))
                return QStringLiteral("a box the window is not meant to show: ") + describe(shown);
        }
        if (!m_walk.qtMessages.isEmpty())
            return QStringLiteral("Qt warned: ") + m_walk.qtMessages.join(QStringLiteral("; "));
        for (const QLineEdit* edit : m_lineEdits) {
            const QString name = controlNameOf(edit);
            // The control acted on may hold anything the person typed; unchanged edits were not
            // written by the window.
            if (name == m_target || edit->text() == textsBefore.value(edit))
                continue;
            if (!isSoundWrite(name, edit->text()))
                return QStringLiteral("the window wrote \"%1\" into %2").arg(edit->text(), name);
        }
        // A hidden form means the action closed the window.
        if (!m_window.form.isVisible())
            return QStringLiteral("the window closed");
        return {};
    }

    qsizetype actedOnCount() const { return m_actedOn.size(); }

    // Controls the walk found usable but never acted on: a sign that it did
    // not get around the window.
    QStringList untouched() const {
        // These are names offered on some page at some step but never named by begin().
        QStringList names = (m_offered - m_actedOn).values();
        names.sort();
        return names;
    }

private:
    void act() {
        QList<QWidget*> typeable;
        QList<QComboBox*> pickable;
        QList<QAbstractButton*> clickable;
        for (QWidget* widget : m_pages->currentWidget()->findChildren<QWidget*>()) {
            // Unnamed controls are skipped because the fixture addresses controls by name; hidden
            // or disabled ones cannot be acted on by a person.
            if (widget->objectName().isEmpty() || !widget->isVisible() || !widget->isEnabled())
                continue;
            if (isActedOn(widget))
                m_offered.insert(widget->objectName());
            if (auto* comboBox = qobject_cast<QComboBox*>(widget)) {
                if (comboBox->isEditable())
                    typeable << comboBox;
                if (comboBox->count() > 0)
                    pickable << comboBox;
            } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                // The edit inside a combo box is reached through its combo (added above when
                // editable), so it is not listed twice; read-only edits cannot be typed into.
                if (!edit->isReadOnly() && !qobject_cast<QComboBox*>(edit->parentWidget()))
                    typeable << edit;
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                clickable << button;
            }
        }
        // The draw falls through when its list is empty. With kind 30 and nothing typeable, the
        // walk picks if it can, else clicks, else switches page, so each step does something.
        const int kind = monkey::below(m_random, 100);
        if (kind < 45 && !typeable.isEmpty())
            type(typeable.at(monkey::below(m_random, int(typeable.size()))));
        else if (kind < 60 && !pickable.isEmpty())
            pick(pickable.at(monkey::below(m_random, int(pickable.size()))));
        else if (kind < 92 && !clickable.isEmpty())
            click(clickable.at(monkey::below(m_random, int(clickable.size()))));
        else
            showPage(monkey::below(m_random, int(m_pages->count())));
    }

    void type(QWidget* control) {
        // The target is set before begin() so that begin() counts it as acted on.
        m_target = control->objectName();
        const QString text = monkey::randomText(m_random);
        begin(QStringLiteral("type \"%1\" into %2").arg(text, m_target));
        m_window.typeInto(qPrintable(m_target), text);
    }

    void pick(QComboBox* comboBox) {
        m_target = comboBox->objectName();
        const QString item = comboBox->itemText(monkey::below(m_random, comboBox->count()));
        begin(QStringLiteral("pick \"%1\" in %2").arg(item, m_target));
        m_window.pickItem(qPrintable(m_target), item);
    }

    void click(QAbstractButton* button) {
        m_target = button->objectName();
        begin(QStringLiteral("click %1").arg(m_target));
        m_window.click(qPrintable(m_target));
    }

    void showPage(int page) {
        // The page is logged one-based.
        begin(QStringLiteral("show page %1").arg(page + 1));
        m_window.showPage(page);
    }

    void begin(const QString& action) {
        if (!m_target.isEmpty())
            m_actedOn.insert(m_target);
        // Each entry carries the action number and the confirm answer, which is enough to read the
        // trail back against a replay.
        m_walk.log(QStringLiteral("%1: %2 (questions answered %3)")
                       .arg(m_walk.current)
                       .arg(action, m_window.messages.confirmAnswer ? QStringLiteral("OK")
                                                                    : QStringLiteral("Cancel")));
    }

    // A list a click did not close (its item lay outside the shown part) would
    // take the next actions' input.
    void closeLeftOverPopup() {
        // Only a popup still open after the action is closed, and the trail notes it.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            m_walk.log(QStringLiteral("    closed a list left open"));
        }
    }

    bool isSoundWrite(const QString& name, const QString& text) {
        // The window's format (empty, or a number that reads back) is tried first; the verbatim
        // copies cover length and angle texts passed on as typed.
        if (monkey::isInWindowFormat(text))
            return true;
        for (const VerbatimCopy& copy : verbatimCopies) {
            if (name == QLatin1String(copy.target) && text == m_window.textOf(copy.source))
                return true;
        }
        return false;
    }

    WindowFixture& m_window;
    Walk& m_walk;
    monkey::Random m_random;
    QTabWidget* m_pages;
    QList<QLineEdit*> m_lineEdits;
    QObject m_context;
    QSet<QString> m_textsSeen;
    QString m_target;
    QSet<QString> m_offered;
    QSet<QString> m_actedOn;
};

} // namespace monkey
