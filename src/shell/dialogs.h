#pragma once

#include <QString>

// Every message box of the window goes through this interface, so tests can
// replace the real boxes with a recording fake. A "\r" in a text starts a new line.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Warning icon, OK: a required input is missing, a division by zero was caught.
    virtual void warning(const QString& caption, const QString& text) = 0;
    // Error icon, OK: an unreadable input, the general error report.
    virtual void error(const QString& caption, const QString& text) = 0;
    // Information icon, OK and Cancel with Cancel the default; true only for OK.
    virtual bool confirm(const QString& caption, const QString& text) = 0;
    // The About box: information icon, OK and Cancel; the answer is not used.
    virtual void about(const QString& caption, const QString& text) = 0;
};
