#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

// What a screen reader announces for a control.

// The control's own name: a button's or radio button's caption, an edit's
// accessible name, a group box's title.
inline QString spokenName(QObject* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

// The controls announced as a control's labels: its caption label, the group
// box it lies in. An editable combo box is named only this way.
inline QObjectList labelsOf(QWidget* control) {
    QObjectList labels;
    for (const auto& [label, relation] :
         QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label))
        labels << label->object();
    return labels;
}

// The names of those labels, in the same order.
inline QStringList labelNamesOf(QWidget* control) {
    QStringList names;
    for (QObject* label : labelsOf(control))
        names << spokenName(label);
    return names;
}
