#pragma once

#include "shell/application_setup.h"
#include "shell/tform1.h"
#include "support/recording_dialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

// A main window with recording message boxes, shown and active, and the
// person's ways of using its controls.
class WindowFixture {
public:
    WindowFixture() : form((setUpApplicationOnce(), std::make_unique<RecordingDialogs>(messages))) {
        form.show();
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form))
            qWarning("the window did not become active");
    }

    template <typename Control> Control* find(const char* name) {
        auto* control = form.findChild<Control*>(QLatin1String(name));
        if (!control)
            qFatal("no control named %s", name);
        return control;
    }

    // The line a person types into: an edit, or an editable combo box's line edit.
    QLineEdit* lineOf(const char* name) {
        QWidget* control = find<QWidget>(name);
        auto* comboBox = qobject_cast<QComboBox*>(control);
        auto* line = comboBox ? comboBox->lineEdit() : qobject_cast<QLineEdit*>(control);
        if (!line)
            qFatal("%s takes no typing", name);
        return line;
    }

    // Selects all the text of an input and types over it; an empty text clears it.
    // The keys go where a person's keys go: to the focused widget, which for an
    // editable combo box is the combo box, not its line edit.
    void typeInto(const char* name, const QString& text) {
        lineOf(name)->setFocus();
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(focused, Qt::Key_Delete);
        QTest::keyClicks(focused, text);
    }

    // Selects the whole text and types over it, so it never stands empty.
    void typeOver(const char* name, const QString& text) {
        QLineEdit* input = lineOf(name);
        input->setFocus();
        input->selectAll();
        QTest::keyClicks(input, text);
    }

    // Types one character, as each keystroke runs the handlers.
    void typeKey(const char* name, QChar key) { QTest::keyClick(lineOf(name), key.toLatin1()); }

    // Opens a combo box's list and clicks one of its items.
    void pickItem(const char* name, const QString& item) {
        auto* comboBox = find<QComboBox>(name);
        comboBox->showPopup();
        QAbstractItemView* list = comboBox->view();
        const QModelIndex index = comboBox->model()->index(comboBox->findText(item), 0);
        list->scrollTo(index); // an item below the dropped-down lines
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }

    // One step of a person's: "Name=text" types the text over the input's,
    // a bare "Name" clicks it.
    void perform(const QString& step) {
        const QByteArray name = step.section(QLatin1Char('='), 0, 0).toLatin1();
        if (step.contains(QLatin1Char('=')))
            typeInto(name.constData(), step.section(QLatin1Char('='), 1));
        else
            click(name.constData());
    }

    // Clicks the tab of a page, counted from 0.
    void showPage(int page) {
        QTabBar* tabs = find<QTabWidget>("PageControl1")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    }

    // Chooses the next item of a combo box's list with the arrow key.
    void pressDown(const char* name) {
        lineOf(name)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }

    // Presses Tab where the focus is and gives the control that took it: for an
    // editable combo box the combo box, not its line edit.
    QWidget* tabToNext() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        if (auto* comboBox = qobject_cast<QComboBox*>(focused->parentWidget()))
            return comboBox;
        return focused;
    }

    void click(const char* name) { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }

    QString textOf(const char* name) { return lineOf(name)->text(); }

    // The font, title and translations the real start-up sets.
    static void setUpApplicationOnce() {
        static const bool done = (setUpApplication(*qApp), true);
        Q_UNUSED(done);
    }

    MessageLog messages;
    TForm1 form;
};
