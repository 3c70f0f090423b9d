#pragma once

#include <stdexcept>
#include <string>

namespace velor::duct {

// A row that cannot be worked out for a reason of the route's own (a missing
// column, an unknown element, a negative flow), told in Russian. The
// calculators' own failures stay velor::Failure.
class RowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace velor::duct
