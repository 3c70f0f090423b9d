#pragma once

#include "lookup/table_range.h"

// The local loss of a tee where a duct divides (supply) or where ducts join
// (exhaust): one coefficient for the way straight through, one for the way
// into or out of the branch. Both are referred to the velocity in the
// combined section c, so they add to its dynamic pressure directly.

namespace velor::network {

enum class System { Supply, Exhaust };
enum class TeeWay { Passage, Branch };

struct TeeGeometry {
    // x = L_b/L_c, the branch's part of the combined flow. For the passage's
    // coefficient, the part of everything that does not go straight through.
    double share = 0;
    // β² = F_b/F_c, greater than zero (a zero one throws FloatError where it
    // divides). For the passage's coefficient, F_b is the area of the sibling
    // that carries the most air.
    double areaRatio = 1;
    // α, the branch's angle to the passage, in degrees.
    double angleDegrees = 90;
};

// The angles the tees' data cover; an angle outside is held at the nearer end.
inline constexpr TableRange teeAngles{30, 90};

// K referred to the combined section's velocity w_c; negative where the air
// regains pressure.
double teeCoefficient(System system, TeeWay way, const TeeGeometry& tee);

} // namespace velor::network
