#pragma once

#include "network/kept_section_rows.h"
#include "network/network_input.h"
#include "network/network_model.h"
#include "network/network_settings.h"

#include "table/diagnostics.h"

#include <span>
#include <vector>

// Each section's rows worked out as route rows are, with the section's flow
// and its duct's size; its tees from the flows and areas around them; and the
// section's figures: velocity, Pд, the duct's friction R·l, the local loss Z
// of its rows, and their sum.

namespace velor::network {

// What the rows told as they were worked out: their diagnostics (in the
// sections' order), how many failed, how many went without their loss.
struct RowReports {
    RowListener* listener = nullptr; // told of every row when given
    std::vector<table::Diagnostic> diagnostics;
    long failed = 0;
    long notCounted = 0;
    // What each section's rows gave the last time, when kept: kept again.
    KeptSectionRows* kept = nullptr;
};

// unplaced: the rows without a section, which fail.
void workOutSections(std::vector<Section>& sections, const NetworkInput& input,
                     std::span<const std::size_t> unplaced, const NetworkSettings& settings,
                     RowReports& reports);

} // namespace velor::network
