#pragma once

#include "support/window_fixture.h"

// The main window turned to the page "Расширение потока", as a person would.
struct ExpansionPageFixture : WindowFixture {
    ExpansionPageFixture() {
        showPage(1);
        if (!find<QWidget>("GroupBox3")->isVisible())
            qWarning("the page Расширение потока did not open");
    }
};
