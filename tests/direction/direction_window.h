#pragma once

#include "support/window_fixture.h"

#include <QRadioButton>

// What a calculator of the page shows for its section: the round section's
// picture, the rectangular one's, and the group of sides and C that only the
// rectangular section has.
struct SectionViews {
    const char* round;
    const char* rectangular;
    const char* geometry;
};

// The main window opened on the page "Изменение направления потока", as a
// person clicks its tab, with the ways of checking what the page shows.
class DirectionWindow : public WindowFixture {
public:
    DirectionWindow() { showPage(2); }

    bool shows(const char* name) { return find<QWidget>(name)->isVisible(); }

    // Which section a calculator's views show: "round", "rectangular", or
    // which of the views are shown.
    QString sectionShown(const SectionViews& views) {
        const bool round = shows(views.round);
        const bool rectangular = shows(views.rectangular);
        const bool geometry = shows(views.geometry);
        if (round && !rectangular && !geometry)
            return QStringLiteral("round");
        if (!round && rectangular && geometry)
            return QStringLiteral("rectangular");
        const auto state = [](const char* name, bool shown) {
            return QLatin1String(name) +
                   (shown ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
        };
        return QStringList{state(views.round, round), state(views.rectangular, rectangular),
                           state(views.geometry, geometry)}
            .join(QStringLiteral(", "));
    }

    int comboIndex(const char* name) { return find<QComboBox>(name)->currentIndex(); }

    // The general error report's message, the only message shown so far.
    QString reported() {
        const QStringList shown = messages.onlyOne();
        if (shown.size() == 3 && shown[0] == QStringLiteral("error") &&
            shown[1] == QStringLiteral("Велор"))
            return shown[2];
        return shown.join(QLatin1Char(' '));
    }
};
