#pragma once

// The numbers a transition's cross-section is reduced to. Sizes in metres,
// areas in square metres.

namespace velor {

// Which end of the transition a section is: the areas of round sections are
// rounded differently at the two ends, and the searches' confirmations rely on it.
enum class SectionPlace { First, Second };

struct SectionMeasures {
    double area = 0;               // F
    double size = 0;               // S: the dimension whose change sets the angle
    double equivalentDiameter = 0; // E: what a transition's length is measured against
};

// F = π·D²/4, rounded to 15 places at the first section and to 5 at the second;
// S = E = D. Throws FloatError when the area is too large to round.
SectionMeasures roundSection(double diameter, SectionPlace place);

// What a search takes from a section: the contraction search measures the length
// against E, the expansion search uses F and S only, so there a rectangle whose
// sides are both zero is no failure.
enum class SectionUse { WithEquivalentDiameter, AreaAndSize };

// F = h·b and E = 2·h·b/(h + b), both rounded to 3 places; S = the larger side.
// Throws FloatError for a product beyond range, and when E is asked for and
// h + b = 0 (both sides zero). Without E, equivalentDiameter stays 0.
SectionMeasures rectangularSection(double h, double b, SectionUse use);

// The unrounded areas the sudden-change searches compare and divide.
double plainRoundArea(double diameter);
double plainRectangularArea(double b, double h);

} // namespace velor
