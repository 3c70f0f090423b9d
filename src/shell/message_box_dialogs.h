#pragma once

#include "shell/dialogs.h"

class QWidget;

// The real message boxes: modal, owned by the main window, with the standard
// buttons in the language of the installed Qt translation.
class MessageBoxDialogs final : public Dialogs {
public:
    explicit MessageBoxDialogs(QWidget* owner) : m_owner(owner) {}

    void warning(const QString& caption, const QString& text) override;
    void error(const QString& caption, const QString& text) override;
    bool confirm(const QString& caption, const QString& text) override;
    void about(const QString& caption, const QString& text) override;

private:
    QWidget* m_owner;
};
