#pragma once

class QWidget;

// What the three calculators of the page share about their controls.

// Shows the pictures and the geometry inputs of the chosen section; every text
// stays as it was.
void showSection(bool rectangular, QWidget& roundPicture, QWidget& rectangularPicture,
                 QWidget& geometry);
