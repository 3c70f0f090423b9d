#pragma once

#include <CLI/CLI.hpp>

#include <string>

// CLI11's failures told in Russian, as everything else velor-calc says.

namespace velor::cli {

// The message for a failed parse; commands lists what may be asked for.
std::string usageMessage(const CLI::Error& error, const CLI::App& app);

} // namespace velor::cli
