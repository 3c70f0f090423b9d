#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// A calculator run on the texts of its inputs, as both front ends run it: the
// window's handlers move the texts between controls and these steps, velor-calc
// between options or route columns and the same steps.

namespace velor {

// What a calculator's read-out ends up showing for the texts of its inputs.
struct Readout {
    // Why there is no coefficient.
    enum class Without {
        Stopped, // silently: the read-out keeps what it showed
        Emptied, // the read-out is emptied (an input being retyped)
        Asked,   // the calculator asks for an input in a message of its own
    };

    // The coefficient's text; nothing when an input is missing.
    std::optional<std::string> shown;
    Without without = Without::Stopped;
    // With Asked: the message, "\r" breaking its lines.
    std::string_view request;

    bool emptied() const { return !shown && without == Without::Emptied; }
    bool asks() const { return !shown && without == Without::Asked; }

    static Readout of(std::string text) { return {std::move(text), Without::Stopped, {}}; }
    static Readout stopped() { return {}; }
    static Readout empty() { return {std::nullopt, Without::Emptied, {}}; }
    static Readout asking(std::string_view request) {
        return {std::nullopt, Without::Asked, request};
    }
};

// Where a step shows a text it derived on the way (a ratio, an angle) before
// its next step can fail: what it wrote stays written.
using ShowText = std::function<void(const std::string&)>;

} // namespace velor
