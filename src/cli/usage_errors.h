#pragma once

#include <CLI/CLI.hpp>

#include <string>

// CLI11's failures told in Russian, as everything else velor-calc says.

namespace velor::cli {

// The message for a failed parse.
std::string usageMessage(const CLI::Error& error, const CLI::App& app);

// The commands, for a message that asks for one.
std::string commandList(const CLI::App& app);

} // namespace velor::cli
