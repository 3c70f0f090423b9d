/*
 * Checks a row's figures against fixed bounds and appends a Russian warning for each one that
 * looks like a unit mistake or a table input held at its axis end; the checks only append, and no
 * figure is changed. Each check takes the value already read together with the column text it came
 * from, so the warning quotes the text exactly as it was typed. The bounds below are in m³/h,
 * metres, Pa and m/s.
 */
#include "duct/row_checks.h"

#include "duct/row_figures_text.h"
#include "lookup/number_text.h"
#include "text/with_comma.h"

#include <cmath>

namespace velor::duct {
namespace {

constexpr double smallestFlow = 1;    // m³/h
// Sides are compared in metres: 0.05 m and 5 m are the 50 mm and 5000 mm that checkSize's warnings
// name.
constexpr double smallestSide = 0.05; // m
constexpr double largestSide = 5;     // m
constexpr double longestDuct = 100;   // m
constexpr double smallestDrop = 1;    // Pa
constexpr double largestDrop = 5000;  // Pa
constexpr double largestZeta = 30;
constexpr double slowestVelocity = 0.1; // m/s
constexpr double fastestVelocity = 40;  // m/s

std::string rangeText(TableRange range) {
    // An infinite high end means a range open above, told "от low". Otherwise the range is told as
    // "low…high", for example {0.5, 2} as "0,5…2".
    if (std::isinf(range.high))
        return "от " + shownNumber(range.low);
    return shownNumber(range.low) + "…" + shownNumber(range.high);
}

} // namespace

std::string shownNumber(double value) {
    return displayText(value);
}

bool flowTooSmall(double flow) {
    // Zero is excluded because it is no unit mistake; 0.5, likely m³/s typed for m³/h, warns.
    return flow > 0 && flow < smallestFlow;
}

void checkFlow(double flow, std::string_view text, Warnings& warnings) {
    if (flowTooSmall(flow))
        warnings.push_back("flow = " + std::string(text) +
                           " меньше 1 м³/ч: расход задаётся в м³/ч, а не в м³/с");
}

void checkSize(const DuctSize& size, std::string_view text, std::string_view column,
               Warnings& warnings) {
    const double smaller = std::min(size.a, size.b);
    const double larger = std::max(size.a, size.b);
    // Put into words only for a warning: every row with a size is checked.
    const auto seen = [&] { return std::string(column) + " = " + std::string(text); };
    // At most one warning per size, and a side too small wins: "20x6000" reports only the 20 mm
    // side.
    if (smaller < smallestSide)
        warnings.push_back(seen() +
                           " мм: сторона меньше 50 мм; сечение задаётся в мм, а не в см или м");
    else if (larger > largestSide)
        warnings.push_back(seen() + " мм: сторона больше 5000 мм; сечение задаётся в мм");
}

void checkLength(double length, std::string_view text, Warnings& warnings) {
    // Only the upper bound is checked; a short duct gives no warning.
    if (length > longestDuct)
        warnings.push_back("length = " + std::string(text) +
                           ": участок длиннее 100 м; длина задаётся в м, а не в см или мм");
}

void checkPressureDrop(double dp, std::string_view text, Warnings& warnings) {
    // Unlike flow, there is no zero exception: a dp of 0 also warns as below 1 Pa.
    if (dp < smallestDrop)
        warnings.push_back("dp = " + std::string(text) +
                           " меньше 1 Па: перепад давления задаётся в Па, а не в кПа");
    else if (dp > largestDrop)
        warnings.push_back("dp = " + std::string(text) +
                           " больше 5000 Па: перепад давления задаётся в Па");
}

void checkZeta(double zeta, std::string_view text, Warnings& warnings) {
    if (zeta > largestZeta)
        warnings.push_back("zeta = " + std::string(text) +
                           " больше 30: К.М.С. задаётся числом, а не в процентах");
    else if (zeta < 0)
        warnings.push_back("zeta = " + std::string(text) +
                           " отрицательный: сопротивление не добавляет давления; проверьте знак");
}

void checkVelocity(double velocity, Warnings& warnings) {
    if (velocity > fastestVelocity)
        warnings.push_back("скорость " + figureInMessage(velocity, velocityPlaces) +
                           " м/с больше 40 м/с: проверьте flow (м³/ч) и size (мм)");
    else if (velocity > 0 && velocity < slowestVelocity)
        // More places than the column shows, or the slow air would read as none.
        warnings.push_back("скорость " + figureText(velocity, 4) +
                           " м/с меньше 0,1 м/с: проверьте flow (м³/ч, а не м³/с) и size (мм)");
}

void checkInTable(std::string_view name, std::string_view text, TableRange range,
                  std::string_view hint, Warnings& warnings) {
    const std::optional<double> value = text::numberOf(text);
    // An unreadable text returns silently, as does any value the range holds. For example, with
    // range {0.5, ∞} the text "0,2" gives "name = 0,2 вне таблицы (от 0,5): взято крайнее
    // значение".
    if (!value || range.holds(*value))
        return;
    std::string warning = std::string(name) + " = " + std::string(text) + " вне таблицы (" +
                          rangeText(range) + "): взято крайнее значение";
    if (!hint.empty())
        (warning += "; ") += hint;
    warnings.push_back(std::move(warning));
}

} // namespace velor::duct
