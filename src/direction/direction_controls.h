#pragma once

#include <optional>

class QAbstractButton;
class QLineEdit;
class QWidget;

// What the three calculators of the page share about their controls.

struct Sides {
    double a = 0;
    double b = 0;
};

// Whether an edit's text passes the text test made before converting it.
bool textPasses(const QLineEdit& edit);

// The correction C an elbow's look-up multiplies by: 1 for a round section; for
// a rectangular one the C in its edit, nothing while that text does not pass
// the text test. A passing text that is no number throws.
std::optional<double> correctionFor(const QAbstractButton& rectangular, const QLineEdit& typedC);

// The sides a and b as numbers once both texts are given (see isSideGiven);
// nothing while either is still missing or being typed. A given text that is
// no number throws, a before b.
std::optional<Sides> givenSides(const QLineEdit& sideA, const QLineEdit& sideB);

// Shows the pictures and the geometry inputs of the chosen section; every text
// stays as it was.
void showSection(bool rectangular, QWidget& roundPicture, QWidget& rectangularPicture,
                 QWidget& geometry);
