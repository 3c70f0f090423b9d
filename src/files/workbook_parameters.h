#pragma once

#include "duct/row.h"
#include "network/network_settings.h"
#include "report/parameter.h"

#include <string>
#include <vector>

// What a workbook's sheet "Параметры" lists: what its figures depend on.

namespace velor::files {

// The air, the walls, then what the calculation adds of its own, the input
// file as it is to be named, the day. temperature: as the user gave it,
// empty when not given.
std::vector<report::Parameter> reportParameters(const duct::Settings& settings,
                                                const std::string& temperature,
                                                const std::string& input,
                                                std::vector<report::Parameter> own = {});

// A network's own: its system, tolerance, vmax and the sizes chosen from
// (sizesFile: the list's file; empty for the built-in one).
std::vector<report::Parameter> networkParameters(const network::NetworkSettings& network,
                                                 const std::string& sizesFile);

} // namespace velor::files
