/*
 * Finds the checked radio button by its position among the group box's direct child buttons;
 * nested buttons are not counted.
 */
#include "shell/radio_group.h"

#include <QGroupBox>
#include <QRadioButton>

int selectedItem(const QGroupBox& radioGroup) {
    const QList<QRadioButton*> items =
        radioGroup.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (qsizetype item = 0; item < items.size(); ++item) {
        if (items[item]->isChecked())
            return static_cast<int>(item);
    }
    return -1;
}
