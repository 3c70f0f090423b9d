#pragma once

#include "duct/duct_size.h"
#include "network/stored_text.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The standard sizes a section's duct is chosen from when its size is left to
// the program: the built-in series, or a list of the user's own.

namespace velor::network {

enum class DuctShape { Round, Rectangular };

struct SizeCandidate {
    std::string text;   // as the list writes it, "250" or "400x200"
    std::string stored; // the same after its length, as sections hold it
    duct::DuctSize size;
    // m²: size.area(), worked out once for every choice; NaN where it is
    // beyond the doubles, which choosing among the sizes fails on.
    double area = 0;

    StoredText storedText() const { return StoredText(stored.data()); }
};

// A list of sizes that cannot be read, told in Russian with the line it is on.
class SizeListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SizeSeries {
public:
    // The sizes of data/duct_sizes.txt, built into the program.
    static SizeSeries defaults();
    // A list's text: one size a line as the size column takes it; blank lines
    // and lines starting with # are skipped; "\r\n" and a UTF-8 byte-order
    // mark are taken too. Throws SizeListError for a line that is no size and
    // for a list without sizes.
    static SizeSeries read(std::string_view listText);

    const std::vector<SizeCandidate>& of(DuctShape shape) const;

private:
    std::vector<SizeCandidate> m_round;
    std::vector<SizeCandidate> m_rectangular;
};

struct SizeChoice {
    const SizeCandidate* candidate = nullptr; // in the series it was chosen from
    double velocity = 0;                      // m/s of the flow in it
};

// The size of the shape with the smallest area whose velocity for the flow
// (m³/h) is at most maxVelocity (m/s); of equal areas, the squarer. Nothing
// when none is large enough.
std::optional<SizeChoice> smallestFitting(const SizeSeries& series, DuctShape shape, double flow,
                                          double maxVelocity);
// A choice points into its series: not one that is gone with the call.
std::optional<SizeChoice> smallestFitting(const SizeSeries&& series, DuctShape shape, double flow,
                                          double maxVelocity) = delete;

// The size of the shape with the largest area and the flow's velocity in it,
// for telling why none fitted. Nothing when the series has no size of the shape.
std::optional<SizeChoice> largestOf(const SizeSeries& series, DuctShape shape, double flow);
std::optional<SizeChoice> largestOf(const SizeSeries&& series, DuctShape shape,
                                    double flow) = delete;

} // namespace velor::network
