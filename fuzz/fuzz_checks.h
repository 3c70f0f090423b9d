#pragma once

#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "lookup/readout.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// What every fuzz target holds the core to: a result is a finite number whose
// read-out text reads back as the number the read-out shows; anything else
// ends in one of the core's own failures.

namespace velor::fuzz {

[[noreturn]] inline void finding(const char* what, std::string_view detail) {
    std::fprintf(stderr, "FINDING: %s: [%.*s]\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

// The read-out of a result, read back as the user's next input would be. The
// display keeps 15 significant digits, so the text stands for the value rounded
// to them: reading it back must give a number that shows the same text again,
// within half a unit of the 15th digit of the value. Only a value whose 15
// digits round beyond the largest double may overflow on the way back.
template <typename Number> void expectShownAndReadBack(Number value) {
    if (!std::isfinite(value))
        finding("a result that is not a finite number", std::to_string(value));
    const std::string shown = displayText(value);
    double readBack = 0;
    try {
        readBack = parseNumber(shown);
    } catch (const FloatError& error) {
        const long double largest = DBL_MAX;
        if (error.fault() == FloatFault::Overflow && std::fabs(value) * (1 + 1e-14L) > largest)
            return;
        finding("a read-out that fails to read back", shown);
    } catch (const ConversionError&) {
        finding("a read-out that is no number", shown);
    }
    if (std::fabs(readBack) < DBL_MIN)
        return; // below the normal range the digits of a double thin out
    if (displayText(readBack) != shown)
        finding("a read-out that reads back as another number", shown);
    const long double error = std::fabs(static_cast<long double>(readBack) - value);
    if (error > std::fabs(static_cast<long double>(value)) * 1e-14L)
        finding("a read-out far from its value", shown);
}

// A text the core wrote for a value (a read-out, a derived ratio or angle): it
// reads back as a number that shows the same text again.
inline void expectShownText(const std::string& shown) {
    double value = 0;
    try {
        value = parseNumber(shown);
    } catch (const Failure&) {
        finding("a written text that does not read back", shown);
    }
    if (displayText(value) != shown)
        finding("a written text that reads back as another number", shown);
}

// Runs one calculation; the core's own failures are expected answers to bad
// inputs, anything else escaping is a finding.
template <typename Calculation> void expectResultOrFailure(Calculation&& calculation) {
    try {
        calculation();
    } catch (const ConversionError&) {
    } catch (const FloatError&) {
    } catch (const std::exception& error) {
        finding("an exception the window would not expect", error.what());
    }
}

// What a calculator shows from its texts: a coefficient's text that reads back.
inline void expectReadout(const Readout& readout) {
    if (readout.shown)
        expectShownText(*readout.shown);
}

} // namespace velor::fuzz
