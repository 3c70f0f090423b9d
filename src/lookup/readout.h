#pragma once

#include <functional>
#include <optional>
#include <string>

// A calculator run on the texts of its inputs, as both front ends run it: the
// window's handlers move the texts between controls and these steps, velor-calc
// between options or route columns and the same steps.

namespace velor {

// What a calculator's read-out ends up showing for the texts of its inputs.
struct Readout {
    // The coefficient's text; nothing when an input is missing.
    std::optional<std::string> shown;
    // With nothing shown: whether the read-out is emptied (some calculators show
    // nothing for a missing input) or keeps what it showed.
    bool emptied = false;

    static Readout of(std::string text) { return {std::move(text), false}; }
    static Readout stopped() { return {}; }
    static Readout empty() { return {std::nullopt, true}; }
};

// Where a step shows a text it derived on the way (a ratio, an angle) before
// its next step can fail: what it wrote stays written.
using ShowText = std::function<void(const std::string&)>;

// A value as a later step reads it back from the box it was written into: its
// display text (15 significant digits) converted again. Not always the same bits.
double readBack(double value);
double readBack(long double value);

} // namespace velor
