/*
 * Shows an uncaught failure's UTF-8 message as an error titled applicationTitle, adding a full
 * stop when the last character's code is above '.'.
 */
#include "shell/error_report.h"

#include "shell/application_setup.h"
#include "shell/dialogs.h"

QString reportText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void reportFailure(Dialogs& dialogs, const std::exception& failure) {
    dialogs.error(applicationTitle, reportText(QString::fromUtf8(failure.what())));
}
