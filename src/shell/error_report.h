#pragma once

#include <QString>

#include <exception>

class Dialogs;

// The general error report of a failure no handler caught: the application's
// title (applicationTitle), an error icon and the failure's message ending in a full stop.
void reportFailure(Dialogs& dialogs, const std::exception& failure);

// The report's text: a full stop is added unless the message already ends in
// a character whose code is not above the full stop's.
QString reportText(const QString& message);
