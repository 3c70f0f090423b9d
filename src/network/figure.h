#pragma once

#include <cmath>
#include <limits>
#include <optional>

// A figure that may be missing, in the room of one double: NaN stands for
// none, as no figure worked out is ever NaN (a NaN fails its calculation).
// It reads as std::optional<double> does, and turns into one.

namespace velor::network {

class Figure {
public:
    Figure() = default;
    Figure(double value) : m_value(value) {}
    Figure(std::nullopt_t) {}
    Figure(const std::optional<double>& value) : m_value(value.value_or(none)) {}

    bool has_value() const { return !std::isnan(m_value); }
    explicit operator bool() const { return has_value(); }
    double operator*() const { return m_value; }
    double value_or(double other) const { return has_value() ? m_value : other; }
    void reset() { m_value = none; }
    operator std::optional<double>() const {
        return has_value() ? std::optional<double>(m_value) : std::nullopt;
    }

    friend bool operator==(const Figure& figure, double value) {
        return figure.has_value() && figure.m_value == value;
    }

private:
    static constexpr double none = std::numeric_limits<double>::quiet_NaN();
    double m_value = none;
};

} // namespace velor::network
