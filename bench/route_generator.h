#pragma once

#include <cstddef>
#include <string>

// A duct route for the speed measurements: half straight ducts, half fittings
// of every element, one fitting in five given by its sections rather than by
// its table inputs; flows and sizes drawn from a fixed seed.
std::string generatedRoute(std::size_t rows);
