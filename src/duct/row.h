#pragma once

#include "duct/air_flow.h"
#include "duct/fitting.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One row of a duct route or network worked out: its fitting's coefficient, the velocity
// and dynamic pressure of its air, the friction of a duct and the pressure it
// loses. Figures are not rounded here; they are rounded where they are written.

namespace velor::duct {

// A row's input columns as they stand; a decimal point reads as the comma.
struct RowTexts {
    std::string_view element;
    std::string_view flow; // m³/h
    std::string_view size; // mm: "200" or "400x200"
    std::string_view size2;
    std::string_view length; // m
    std::string_view angle;  // degrees
    std::string_view n;
    std::string_view radius; // m
    std::string_view correction;
    std::string_view mounting;
    std::string_view shape;
    std::string_view zeta;
    std::string_view roughness;   // mm
    std::string_view dp;          // Pa, a device's pressure drop
    std::string_view temperature; // °C, of this row's air
    std::string_view vmax;        // m/s, a network section's sizing velocity
    // The network section whose velocity a typed ζ is referred to, as
    // published tee and wye tables refer theirs to the combined section's.
    std::string_view zetaSection;
    std::string_view parent;  // a network section's neighbour toward the fan
    std::string_view section; // a label in a route
    // Taken from the rows above when the row leaves its own empty: the flow
    // of the nearest row that gives one, the section the air is in.
    std::string_view carriedFlow;
    std::string_view carriedSize;
    // flow as the caller has read it already, when it has: the same number
    // that reading flow gives.
    std::optional<double> flowRead;
    // element as the caller has named it already, when it has.
    std::optional<Element> elementRead;
};

// The text of each input column, in the order of inputColumns.
inline constexpr std::string_view RowTexts::*columnTexts[] = {
    &RowTexts::element,     &RowTexts::flow,     &RowTexts::size,        &RowTexts::size2,
    &RowTexts::length,      &RowTexts::angle,    &RowTexts::n,           &RowTexts::radius,
    &RowTexts::correction,  &RowTexts::mounting, &RowTexts::shape,       &RowTexts::zeta,
    &RowTexts::roughness,   &RowTexts::dp,       &RowTexts::temperature, &RowTexts::vmax,
    &RowTexts::zetaSection, &RowTexts::parent,   &RowTexts::section};

// A row's text of the input column at this place of inputColumns.
inline std::string_view& columnText(RowTexts& texts, std::size_t input) {
    return texts.*columnTexts[input];
}

struct Settings {
    Air air;
    double roughness = 0.1; // Kэ, mm
    // Given as options: these win over the air of a temperature, the
    // option's or a row's own.
    bool densityGiven = false;
    bool viscosityGiven = false;
};

// The air of a row: of its temperature (°C) where it gives one, as far as the
// settings leave the air to it.
Air airOf(const Settings& settings, std::optional<double> celsius);

struct RowFigures {
    std::optional<double> flow;            // m³/h, the row's own or carried down to it
    Fitting fitting;                       // no coefficient for a duct
    std::optional<double> velocity;        // m/s
    std::optional<double> dynamicPressure; // Pa
    std::optional<double> frictionFactor;  // λ
    std::optional<double> friction;        // R, Pa/m
    std::optional<double> loss;            // Pa; nothing when it could not be counted
    std::string_view lossNeeds;            // then what it lacked: "flow", "size"
    // What may make the figures wrong though they could be worked out: a
    // value held at a table's end, a figure that looks like a unit mistake.
    std::vector<std::string> warnings;
};

// A number column's value, a point read as the comma and digit groups joined;
// nothing when the column is empty. Throws RowError naming the column, the
// text and what it holds (holds: "угол в градусах") for a text that is no
// number.
// Most columns of most rows are empty: that much is decided where it is asked.
double numberInText(std::string_view text, std::string_view column, std::string_view holds);
inline std::optional<double> numberIn(std::string_view text, std::string_view column,
                                      std::string_view holds) {
    if (text.empty())
        return std::nullopt;
    return numberInText(text, column, holds);
}

// The coefficient a loss (Pa) makes of a dynamic pressure above zero, shown
// to three places: a device's ζ from its dp, a tee's from its K.
std::string coefficientOfLoss(double loss, double dynamicPressure);
// The same before it is put into words, failing where that does.
double roundedCoefficientOfLoss(double loss, double dynamicPressure);

// Throws RowError or velor::Failure when the row cannot be worked out.
RowFigures workOut(const RowTexts& texts, const Settings& settings);

// What a row's failure says: a RowError's text, or the window's general error
// report of a calculator's failure (its message and a full stop).
std::string failureText(const std::exception& failure);

} // namespace velor::duct
