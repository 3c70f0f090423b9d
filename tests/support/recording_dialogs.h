#pragma once

#include "shell/dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the window asked to show, in order.
struct ShownMessage {
    QString kind; // "warning", "error", "confirm" or "about"
    QString caption;
    QString text;
};

struct MessageLog {
    QList<ShownMessage> shown;
    bool confirmAnswer = true; // the scripted answer to every question

    // Kind, caption and text of the one message shown; how many there were otherwise.
    QStringList onlyOne() const {
        if (shown.size() != 1)
            return {QStringLiteral("%1 messages").arg(shown.size())};
        return {shown.front().kind, shown.front().caption, shown.front().text};
    }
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
