/*
 * Times the diffuser calculator for round and rectangular sections. Each section is its own
 * instantiation of one template and is registered under its own name with the same harness.
 */
#include "expansion/expansion_readouts.h"
#include "typed_calculation.h"

namespace {

// Angle, area ratio; the section is the calculation's own.
template <velor::DiffuserSection section>
std::string diffuser(const std::vector<std::string>& typed) {
    return *velor::diffuserReadout(section, typed[0], typed[1]).shown;
}

// Both sections time the same 50 and 0,7 texts under clampedToLastCell, so their results compare
// directly.
const int registeredRound =
    registerCalculation("diffuserRound", diffuser<velor::DiffuserSection::Round>,
                        {
                            {"interpolated", {"25", "0,22"}},
                            {"clampedToLastCell", {"50", "0,7"}},
                        });
const int registeredRectangular =
    registerCalculation("diffuserRectangular", diffuser<velor::DiffuserSection::Rectangular>,
                        {
                            {"interpolated", {"35", "0,55"}},
                            {"clampedToLastCell", {"50", "0,7"}},
                        });

} // namespace
