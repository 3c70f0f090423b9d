/*
 * Turns a drawing's section text into a DuctSize. ductSizeOf splits the text at the first cross
 * sign it finds. Each side goes through sideOf and metresOf to a metres text with a decimal comma,
 * and parseNumber turns that text into a number. checkSides then rejects zero or sub-millimetre
 * sides. metresOf moves the separator by string work rather than dividing, and DuctSize derives
 * its area and hydraulic diameter from a and b.
 */
#include "duct/duct_size.h"

#include "duct/row_error.h"
#include "geometry/section_measures.h"
#include "lookup/checked_arithmetic.h"
#include "lookup/number_text.h"
#include "text/spaces.h"
#include "text/with_comma.h"

#include <algorithm>

namespace velor::duct {
namespace {

// What stands between a and b: the letter x, the sign ×, or the Cyrillic х
// that a Russian keyboard gives.
constexpr std::string_view crosses[] = {"x", "X", "×", "х", "Х"};

[[noreturn]] void notASize(std::string_view text, std::string_view column) {
    const std::string seen = std::string(column) + " «" + std::string(text) + "»: ";
    // A leading minus gets its own message; otherwise the digit check would report it only as a
    // malformed size.
    if (!text.empty() && text.front() == '-')
        throw RowError(seen + "размер не может быть отрицательным");
    throw RowError(seen + "ожидается диаметр в мм (200) или стороны a×b в мм (400x200)");
}

} // namespace

std::string metresOf(std::string_view millimetres, std::string_view column) {
    const std::string_view text = text::withoutSpacesAround(millimetres);
    const std::size_t separator = text.find_first_of(",.");
    const std::string_view whole = text.substr(0, separator);
    const std::string_view fraction =
        separator == std::string_view::npos ? std::string_view{} : text.substr(separator + 1);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // Both parts empty means there are no digits at all, as in "" or ".".
    if (whole.empty() && fraction.empty())
        notASize(millimetres, column);
    // A second separator lands in the fraction and fails the digit test, so "1.2.3" is rejected.
    if (!std::all_of(whole.begin(), whole.end(), isDigit) ||
        !std::all_of(fraction.begin(), fraction.end(), isDigit))
        notASize(millimetres, column);

    // Three places to the left: the digits stay, the comma moves.
    std::string digits = std::string(whole) + std::string(fraction);
    // Worked: "200" gives pointAt 0 and "0,200"; "1200" gives 1 and "1,200"; "50" gives -1 and
    // "0,050".
    const long pointAt = static_cast<long>(whole.size()) - 3;
    std::string metres;
    if (pointAt <= 0) {
        metres = "0," + std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    } else {
        const std::string_view integer =
            std::string_view(digits).substr(0, static_cast<std::size_t>(pointAt));
        // Leading zeros of the integer part are dropped but its last digit is kept: "05000" has
        // integer "05" and becomes "5,000".
        const std::size_t significant =
            std::min(integer.find_first_not_of('0'), integer.size() - 1);
        metres = std::string(integer.substr(significant)) + ',' +
                 digits.substr(static_cast<std::size_t>(pointAt));
    }
    // Both branches put a comma in, so only the fraction loses trailing zeros: "0,200" becomes
    // "0,2" and "5,000" becomes "5,".
    while (metres.back() == '0' && metres.find(',') != std::string::npos)
        metres.pop_back();
    // A bare trailing comma goes too, so whole metres read "5", and "0" ends as "0".
    if (metres.back() == ',')
        metres.pop_back();
    return metres;
}

namespace {

// A side in metres; its digits may be grouped as Excel groups them ("1 200").
std::string sideOf(std::string_view millimetres, std::string_view column) {
    std::string changed;
    return metresOf(text::numberFieldText(millimetres, changed), column);
}

DuctSize sidesOf(std::string_view text, std::string_view column) {
    DuctSize size;
    std::size_t cross = std::string_view::npos;
    std::size_t crossLength = 0;
    // The first listed sign present wins, and only its first occurrence splits the text.
    for (const std::string_view sign : crosses) {
        if (const std::size_t at = text.find(sign); at != std::string_view::npos) {
            cross = at;
            crossLength = sign.size();
            break;
        }
    }
    // With no cross the duct is round, and its diameter serves as both a and b.
    if (cross == std::string_view::npos) {
        size.first = sideOf(text, column);
        size.a = size.b = parseNumber(size.first);
        return size;
    }
    size.round = false;
    size.first = sideOf(text.substr(0, cross), column);
    size.second = sideOf(text.substr(cross + crossLength), column);
    size.a = parseNumber(size.first);
    size.b = parseNumber(size.second);
    return size;
}

// Sides of zero are no duct; sides below a millimetre are metres typed where
// millimetres belong.
void checkSides(const DuctSize& size, std::string_view text, std::string_view column) {
    const std::string seen = std::string(column) + " «" + std::string(text) + "»: ";
    // Exact zero is checked before the millimetre floor, so "0" gets the zero message.
    if (size.a == 0 || size.b == 0)
        throw RowError(seen + "размер должен быть больше нуля");
    // A side under 0.001 m was typed below 1 mm; for example "0,2" meant as metres becomes
    // "0,0002".
    constexpr double millimetre = 0.001;
    if (size.a < millimetre || size.b < millimetre)
        throw RowError(seen + "сечение задаётся в мм, например 200 или 400x200");
}

} // namespace

DuctSize ductSizeOf(std::string_view text, std::string_view column) {
    DuctSize size = sidesOf(text, column);
    checkSides(size, text, column);
    return size;
}

double DuctSize::area() const {
    return round ? plainRoundArea(a) : plainRectangularArea(b, a);
}

double DuctSize::hydraulicDiameter() const {
    if (round)
        return a;
    // For a 400×200 duct, a = 0.4 and b = 0.2, so 2ab/(a + b) = 0.16/0.6 ≈ 0.267 m.
    return storedAsDouble(quotient(2.0L * a * b, static_cast<long double>(a) + b));
}

} // namespace velor::duct
