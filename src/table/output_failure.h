#pragma once

#include <stdexcept>

namespace velor::table {

// The output could not be written; what() is the system's reason.
class OutputFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace velor::table
