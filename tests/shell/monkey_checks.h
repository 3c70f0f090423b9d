#pragma once

#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "shell/application_setup.h"
#include "support/recording_dialogs.h"

#include <QSet>
#include <QString>

#include <cmath>

// What the random walk over the window accepts as sound: the message boxes the
// window is meant to show and the texts it may write.
namespace monkey {

struct KnownMessage {
    const char* kind;
    const char* caption;
    const char* text;
};

// Every box of the calculators and the searches, word for word.
inline constexpr KnownMessage knownMessages[] = {
    {"error", "Ошибка", "Не возможно обработать"},
    {"warning", "Ошибка",
     "Должны быть известны \rОтношения площадей, большей к меньшей и, \rУгол раскрытия "
     "конфузора"},
    {"warning", "Ошибка", "Должно быть известно отношение площадей F2/F1"},
    {"warning", "Ошибка", "Должно быть известно отношение площадей F1/F2"},
    {"warning", "Ошибка", "Должно быть известно отношение l/b"},
    {"warning", "Ошибка", "На ноль делить нельзя"},
    {"confirm", "Внимание",
     "Возможно Вы ошиблись!\rПервое сечение F1 меньше F2\rэто диффузор!\rВсе равно?"},
    {"confirm", "Внимание",
     "Возможно Вы ошиблись!\rПервое сечение F1 больше F2\rэто конфузор!\rВсе равно?"},
    {"confirm", "Внимание",
     "Возможно Вы ошиблись!\rПервое сечение F1 меньше F2\rэто расширение потока!\rВсе равно?"},
    {"confirm", "Внимание",
     "Возможно Вы ошиблись!\rПервое сечение F1 больше F2\rэто сужение потока!\rВсе равно?"},
};

// The general error report carries one of the core's failures.
inline constexpr const char* floatReports[] = {
    "Floating point division by zero.",
    "Invalid floating point operation.",
    "Floating point overflow.",
};

// A text that did not convert is quoted as it stood in some control while the
// action ran.
inline bool isConversionReport(const QString& text, const QSet<QString>& textsSeen) {
    const QString prefix = QStringLiteral("'");
    const QString suffix = QStringLiteral("' is not a valid floating point value.");
    if (!text.startsWith(prefix) || !text.endsWith(suffix) ||
        text.size() < prefix.size() + suffix.size())
        return false;
    return textsSeen.contains(text.mid(prefix.size(), text.size() - prefix.size() - suffix.size()));
}

inline bool isKnownMessage(const ShownMessage& shown, const QSet<QString>& textsSeen) {
    for (const KnownMessage& known : knownMessages) {
        if (shown.kind == QLatin1String(known.kind) &&
            shown.caption == QString::fromUtf8(known.caption) &&
            shown.text == QString::fromUtf8(known.text))
            return true;
    }
    if (shown.kind != QLatin1String("error") || shown.caption != applicationTitle)
        return false;
    for (const char* report : floatReports) {
        if (shown.text == QLatin1String(report))
            return true;
    }
    return isConversionReport(shown.text, textsSeen);
}

// A finite number written exactly as the window writes it, so that it reads
// back to the same value.
inline bool readsBack(const QString& text) {
    try {
        const double value = velor::parseNumber(text.toStdString());
        return std::isfinite(value) && QString::fromStdString(velor::displayText(value)) == text;
    } catch (const velor::Failure&) {
        return false;
    }
}

// The elbows show their product, the Z-elbow its l/b, as formed in extended
// precision: with a huge or tiny number typed by hand it lies beyond the double
// range ("6,47169528550434E308") or below its full precision
// ("4,50494984665799E-320"), still a finite number in the general format with
// one digit before the comma.
inline bool isExtendedOutsideDouble(const QString& text) {
    const qsizetype exponentAt = text.indexOf(QLatin1Char('E'));
    if (exponentAt < 0)
        return false;
    bool exponentRead = false;
    const int exponent = text.mid(exponentAt + 1).toInt(&exponentRead);
    const QString mantissa = text.left(exponentAt);
    if (!exponentRead || (exponent < 308 && exponent > -308) || !readsBack(mantissa))
        return false;
    const double value = std::abs(velor::parseNumber(mantissa.toStdString()));
    return value >= 1 && value < 10;
}

// Empty, or a number in the window's format.
inline bool isInWindowFormat(const QString& text) {
    return text.isEmpty() || readsBack(text) || isExtendedOutsideDouble(text);
}

} // namespace monkey
