#pragma once

#include "shell/dialogs.h"

#include <QList>
#include <QString>

// What the window asked to show, in order.
struct ShownMessage {
    QString kind; // "warning", "error", "confirm" or "about"
    QString caption;
    QString text;
};

struct MessageLog {
    QList<ShownMessage> shown;
    bool confirmAnswer = true; // the scripted answer to every question
};

// Stands in for the real message boxes: records each one and answers at once.
class RecordingDialogs final : public Dialogs {
public:
    explicit RecordingDialogs(MessageLog& log) : m_log(log) {}

    void warning(const QString& caption, const QString& text) override {
        m_log.shown.append({QStringLiteral("warning"), caption, text});
    }
    void error(const QString& caption, const QString& text) override {
        m_log.shown.append({QStringLiteral("error"), caption, text});
    }
    bool confirm(const QString& caption, const QString& text) override {
        m_log.shown.append({QStringLiteral("confirm"), caption, text});
        return m_log.confirmAnswer;
    }
    void about(const QString& caption, const QString& text) override {
        m_log.shown.append({QStringLiteral("about"), caption, text});
    }

private:
    MessageLog& m_log;
};
