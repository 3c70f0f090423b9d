#pragma once

#include <cstddef>
#include <string>

// A supply network for the speed measurements: sections in a binary tree (a
// section k feeds 2k and 2k + 1), each a duct and 0 to 3 fittings, tees at
// every branch point, a third of the ducts sized by the program, the others
// by the flow they carry; 3 m³/h at each end.
std::string generatedNetwork(std::size_t sections);
