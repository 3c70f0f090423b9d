#pragma once

#include <string>
#include <string_view>

// A duct's section as drawings give it, in millimetres: "200" a round duct of
// that diameter, "400x200" (or "400×200") a rectangular one, a × b.

namespace velor::duct {

struct DuctSize {
    bool round = true;
    // In metres, as the window's boxes take them: the diameter or side a, and
    // side b of a rectangle.
    std::string first;
    std::string second;
    double a = 0; // the same, as numbers
    double b = 0;

    double area() const;              // m², not rounded
    double hydraulicDiameter() const; // D, or 2ab/(a + b)
    // The same shape and sides, however the texts write them ("400x200",
    // "400×200", "400,0x200").
    bool sameSection(const DuctSize& other) const {
        return round == other.round && a == other.a && b == other.b;
    }
};

// "200" → "0,2": the decimal separator moves three places left, so the metres
// are exactly what a person types into the window; nothing is divided. Takes
// digits with at most one decimal comma or point; throws RowError otherwise,
// naming the column.
std::string metresOf(std::string_view millimetres, std::string_view column);

// Throws RowError for a text that is no size, naming the column.
DuctSize ductSizeOf(std::string_view text, std::string_view column);

} // namespace velor::duct
