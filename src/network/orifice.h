#pragma once

// A diaphragm that balances a branch: a thin sharp-edged orifice in the duct,
// its loss referred to the duct's velocity, n = F0/F the opening's part of the
// duct's section.

namespace velor::network {

// ζ = ((1 − n) + 0,707·(1 − n)^0,375)² / n². n must lie in (0, 1]: zero
// throws FloatError (division by zero), beyond the range an invalid
// operation, and an opening so small that ζ leaves the double range overflow.
double orificeZeta(double openShare);

// The opening that gives ζ: the smallest double n in (0, 1) whose ζ is at
// most the one asked for, so within a unit of its last bit of the exact one;
// never zero however large ζ is. ζ ≤ 0 gives 1, no diaphragm. Throws
// FloatError for NaN.
double orificeOpenShare(double zeta);

} // namespace velor::network
