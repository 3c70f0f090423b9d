#pragma once

#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "lookup/readout.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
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

// How the window reads back a text the core wrote: as the number conversion
// reads a typed text, into a double. A text beyond the double range is still a
// number (it lies within the extended range), but holding it as a double is an
// overflow, one of the core's own failures: then there is nothing to compare.
// A text that is no number, or that fails in any other way, is a finding.
inline std::optional<double> readBack(const std::string& shown, std::string_view kind) {
    try {
        return parseNumber(shown);
    } catch (const FloatError& error) {
        if (error.fault() == FloatFault::Overflow)
            return std::nullopt;
        finding((std::string(kind) + " that fails to read back").c_str(), shown);
    } catch (const ConversionError&) {
        finding((std::string(kind) + " that is no number").c_str(), shown);
    }
}

// Below the normal range the doubles thin out: a text written there from a
// long double as it was formed reads back as the nearest double, whose 15
// digits may be others, as underflow passes silently.
inline bool belowNormalRange(double readBack) {
    return std::fabs(readBack) < DBL_MIN;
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
    const std::optional<double> number = readBack(shown, "a read-out");
    if (!number) {
        const long double largest = DBL_MAX;
        if (std::fabs(value) * (1 + 1e-14L) > largest)
            return;
        finding("a read-out that fails to read back", shown);
    }
    if (belowNormalRange(*number))
        return;
    if (displayText(*number) != shown)
        finding("a read-out that reads back as another number", shown);
    const long double error = std::fabs(static_cast<long double>(*number) - value);
    if (error > std::fabs(static_cast<long double>(value)) * 1e-14L)
        finding("a read-out far from its value", shown);
}

// A text the core wrote (a read-out, a derived ratio or angle), by the same
// rules without its value: it reads back as a number that shows the same text
// again, unless it lies beyond the double range or below the normal range.
inline void expectShownText(const std::string& shown) {
    const std::optional<double> number = readBack(shown, "a written text");
    if (!number || belowNormalRange(*number))
        return;
    if (displayText(*number) != shown)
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
