/*
 * Implements the dialogs interface with modal Qt message boxes. Each method picks the icon, the
 * buttons and the default button, and one shared helper shows the box and returns the button
 * pressed.
 */
#include "shell/message_box_dialogs.h"

#include <QMessageBox>

namespace {

QMessageBox::StandardButton showBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption,
                                    const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) {
    QString lines = text;
    // Carriage returns become line feeds, so text broken with \r still shows its breaks; a \r\n
    // pair gives an empty line between.
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(icon, caption, lines, buttons, owner);
    // Plain text, so a '<' in a message is shown as typed and never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void MessageBoxDialogs::warning(const QString& caption, const QString& text) {
    showBox(m_owner, QMessageBox::Warning, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

void MessageBoxDialogs::error(const QString& caption, const QString& text) {
    showBox(m_owner, QMessageBox::Critical, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool MessageBoxDialogs::confirm(const QString& caption, const QString& text) {
    // Cancel is the default, so Enter alone never confirms; true only when OK is pressed.
    return showBox(m_owner, QMessageBox::Information, caption, text,
                   QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Ok;
}

void MessageBoxDialogs::about(const QString& caption, const QString& text) {
    showBox(m_owner, QMessageBox::Information, caption, text, QMessageBox::Ok | QMessageBox::Cancel,
            QMessageBox::Ok);
}
