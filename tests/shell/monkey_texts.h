#pragma once

#include <QString>

#include <iterator>
#include <random>
#include <string>

// What the random walk types: plausible numbers often enough to reach the deep
// paths of every calculator and search, and everything else a person can type.
namespace monkey {

using Random = std::mt19937_64;

inline int below(Random& random, int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random);
}

template <typename T, std::size_t N> const T& oneOf(Random& random, const T (&choices)[N]) {
    return choices[below(random, static_cast<int>(N))];
}

// Whole texts an engineer or a slip of the hand gives: the tables' edges,
// zeros that pass the text test, values beyond the double range.
inline constexpr const char* wholeTexts[] = {
    "0",        "0,0",   "00",     ",",        "0,",     "-0",
    "0,08",     "0,1",   "0,2",    "0,4",      "0,5",    "1",
    "2",        "8",     "10",     "11,421",   "30",     "90",
    "180",      "500",   "-5",     "-0,2",     "0.25",   "1,5 ",
    " 1,5",     "1e5",   "1E-3",   "2,5e-320", "1e308",  "1,7976931348623157e308",
    "1e309",    "1e400", "1e4932", "1e5000",   "-1e308", "99999999999999999999",
    "4,9e-324", "1e-4",  "12,5",   "0,333",
};

// Pieces of garbage: digits, separators, signs, letters, spaces, exponents.
inline constexpr const char* pieces[] = {
    "0", "1", "2", "3", "5", "7",  "9",  ",",    ".",     "+",  "-",  "e",  "E",
    "a", "z", "x", "Z", " ", "e9", "E-", "e400", "E+308", "1e", ",,", "..", "999999999",
};

inline QString randomNumberText(Random& random) {
    QString text;
    if (below(random, 4) == 0)
        text += QLatin1Char('-');
    text += QString::fromLatin1(std::to_string(below(random, 1000)));
    if (below(random, 2) == 0)
        text += QLatin1Char(',') + QString::fromLatin1(std::to_string(below(random, 1000)));
    return text;
}

inline QString randomGarbage(Random& random) {
    QString text;
    const int count = below(random, 8);
    for (int i = 0; i < count; ++i)
        text += QString::fromUtf8(oneOf(random, pieces));
    return text;
}

inline QString randomText(Random& random) {
    switch (below(random, 10)) {
    case 0:
        return {};
    case 1:
    case 2:
    case 3:
        return QString::fromUtf8(oneOf(random, wholeTexts));
    case 4:
    case 5:
    case 6:
        return randomNumberText(random);
    default:
        return randomGarbage(random);
    }
}

} // namespace monkey
