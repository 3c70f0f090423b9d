#include "lookup/number_text.h"

#include "lookup/failures.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <system_error>

namespace velor {
namespace {

constexpr char decimalComma = ',';

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The parts of a text that follows the number grammar.
struct ScannedNumber {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool exponentNegative = false;
    std::string_view exponentDigits;
};

class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) {}

    std::optional<ScannedNumber> scan() {
        ScannedNumber number;
        skipSpaces();
        number.negative = takeSign();
        number.integerDigits = takeDigits();
        const bool hasComma = take(decimalComma);
        if (hasComma)
            number.fractionDigits = takeDigits();
        if (number.integerDigits.empty() && !hasComma)
            return std::nullopt;
        if (take('E') || take('e')) {
            number.exponentNegative = takeSign();
            number.exponentDigits = takeDigits();
        }
        skipSpaces();
        if (m_pos != m_text.size())
            return std::nullopt;
        return number;
    }

private:
    bool take(char c) {
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    bool takeSign() { return !take('+') && take('-'); }
    void skipSpaces() {
        while (take(' ')) {
        }
    }
    std::string_view takeDigits() {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && isDigit(m_text[m_pos]))
            ++m_pos;
        return m_text.substr(start, m_pos - start);
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

// The scanned number in the form std::from_chars reads.
std::string plainNotation(const ScannedNumber& number) {
    std::string plain;
    if (number.negative)
        plain += '-';
    plain += number.integerDigits.empty() ? std::string_view("0") : number.integerDigits;
    if (!number.fractionDigits.empty()) {
        plain += '.';
        plain += number.fractionDigits;
    }
    if (!number.exponentDigits.empty()) {
        plain += 'e';
        if (number.exponentNegative)
            plain += '-';
        plain += number.exponentDigits;
    }
    return plain;
}

// Whether a number too large or too small for from_chars is large (true) or
// tiny (false): the decimal position of its first significant digit.
bool isHuge(const ScannedNumber& number) {
    constexpr long long cap = 1'000'000;
    long long exponent = 0;
    for (char c : number.exponentDigits)
        exponent = std::min(cap, exponent * 10 + (c - '0'));
    if (number.exponentNegative)
        exponent = -exponent;
    const auto integerStart = number.integerDigits.find_first_not_of('0');
    if (integerStart != std::string_view::npos)
        return exponent + static_cast<long long>(number.integerDigits.size() - integerStart) > 0;
    const auto fractionStart = number.fractionDigits.find_first_not_of('0');
    return exponent - static_cast<long long>(fractionStart) > 0;
}

template <typename Number> std::errc readPlain(const std::string& plain, Number& value) {
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec == std::errc() && result.ptr != plain.data() + plain.size())
        return std::errc::invalid_argument;
    return result.ec;
}

// Significant digits of |value| rounded to 15, trailing zeros dropped, and the
// decimal exponent e for which |value| = 0.d1d2... × 10^e.
struct DecimalDigits {
    char digits[24];
    int count = 0;
    int pointPosition = 0;
};

// The digits of a number written as "d.ddde±x" (or "de±x"), trailing zeros dropped.
DecimalDigits digitsOf(std::string_view scientific) {
    const std::size_t exponentMark = scientific.find('e');
    DecimalDigits result;
    for (std::size_t at = 0; at < exponentMark; ++at) {
        if (scientific[at] != '.')
            result.digits[result.count++] = scientific[at];
    }
    while (result.count > 1 && result.digits[result.count - 1] == '0')
        --result.count;
    const std::string_view exponentText = scientific.substr(exponentMark + 1);
    int exponent = 0;
    std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    result.pointPosition = exponent + 1;
    return result;
}

template <typename Number> DecimalDigits decimalDigits(Number value) {
    char buffer[40]; // d.dddddddddddddde±xxxx
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, 14);
    return digitsOf({buffer, static_cast<std::size_t>(written.ptr - buffer)});
}

// A double's digits the fast way: the shortest digits that read back as the
// double. When there are at most 15 of them they are also its rounding to 15
// digits, as the 15-digit steps are far wider than the steps between doubles;
// only a double that needs 16 or 17 digits is rounded the slow way. Below the
// normal range the steps between doubles widen and this does not hold.
DecimalDigits decimalDigits(double value) {
    if (std::fabs(value) < DBL_MIN)
        return decimalDigits<double>(value);
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific);
    const std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t exponentMark = scientific.find('e');
    constexpr std::size_t shownDigits = 15;
    const std::size_t digitCount = exponentMark == 1 ? 1 : exponentMark - 1;
    if (digitCount > shownDigits)
        return decimalDigits<double>(value);
    return digitsOf(scientific);
}

// Both notations write into a buffer of this many characters: at most 15
// digits, a comma, and either up to 15 zeros or an exponent.
constexpr std::size_t shownRoom = 48;

char* fixedNotation(const DecimalDigits& number, char* at) {
    const char* digits = number.digits;
    if (number.pointPosition <= 0) {
        *at++ = '0';
        *at++ = decimalComma;
        at = std::fill_n(at, -number.pointPosition, '0');
        return std::copy(digits, digits + number.count, at);
    }
    const int wholeCount = number.pointPosition;
    if (number.count <= wholeCount) {
        at = std::copy(digits, digits + number.count, at);
        return std::fill_n(at, wholeCount - number.count, '0');
    }
    at = std::copy(digits, digits + wholeCount, at);
    *at++ = decimalComma;
    return std::copy(digits + wholeCount, digits + number.count, at);
}

char* scientificNotation(const DecimalDigits& number, char* at) {
    *at++ = number.digits[0];
    if (number.count > 1) {
        *at++ = decimalComma;
        at = std::copy(number.digits + 1, number.digits + number.count, at);
    }
    *at++ = 'E';
    return std::to_chars(at, at + 8, number.pointPosition - 1).ptr;
}

} // namespace

namespace {

// Plain decimals of few digits, the usual texts, read without the library: an
// integer of at most 15 digits is exact in a double, and so is every power of
// ten up to 10^22, so their one quotient is correctly rounded, the same double
// the library gives. Nothing for any other text.
std::optional<double> plainDecimal(std::string_view text) {
    constexpr int mostDigits = 15;
    constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::uint64_t mantissa = 0;
    int significant = 0;
    std::size_t scale = 0;
    bool comma = false;
    bool digit = false;
    for (const char c : text) {
        if (c == decimalComma && !comma) {
            comma = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        digit = true;
        if (mantissa != 0 || c != '0')
            ++significant;
        if (significant > mostDigits)
            return std::nullopt;
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        if (comma)
            ++scale;
    }
    if (!digit || scale >= std::size(powersOfTen))
        return std::nullopt;
    return static_cast<double>(mantissa) / powersOfTen[scale];
}

} // namespace

double parseNumber(std::string_view text) {
    if (const std::optional<double> plain = plainDecimal(text))
        return *plain;
    const std::optional<ScannedNumber> number = Scanner(text).scan();
    if (!number)
        throw ConversionError(text);
    const std::string plain = plainNotation(*number);

    // The double nearest to the decimal value, so that "0,1" is exactly 0.1. A
    // value within the double range is within the extended one too, so only a
    // text that is not read as a double needs the extended reading below.
    double value = 0;
    const std::errc doubleResult = readPlain(plain, value);
    if (doubleResult == std::errc())
        return value;

    // At extended precision: beyond that range the text is no number.
    long double extended = 0;
    const std::errc extendedResult = readPlain(plain, extended);
    if (extendedResult == std::errc::result_out_of_range) {
        if (isHuge(*number))
            throw ConversionError(text);
        return number->negative ? -0.0 : 0.0;
    }
    if (extendedResult != std::errc())
        throw ConversionError(text);
    if (std::fabs(extended) > 1.0L)
        throw FloatError(FloatFault::Overflow);
    return static_cast<double>(extended); // underflow passes silently
}

bool passesTextTest(std::string_view text) {
    constexpr std::string_view zero = "0";
    return std::lexicographical_compare(
        zero.begin(), zero.end(), text.begin(), text.end(), [](char a, char b) {
            return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
        });
}

namespace {

template <typename Number> std::string shownInGeneralFormat(Number value) {
    if (value == 0)
        return "0";
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";

    const DecimalDigits number = decimalDigits(value);
    const bool fixed = number.pointPosition >= -3 && number.pointPosition <= 15;
    char shown[shownRoom];
    char* at = shown;
    if (value < 0)
        *at++ = '-';
    at = fixed ? fixedNotation(number, at) : scientificNotation(number, at);
    return std::string(shown, at);
}

} // namespace

std::string displayText(double value) {
    return shownInGeneralFormat(value);
}

std::string displayText(long double value) {
    return shownInGeneralFormat(value);
}

} // namespace velor
