/*
 * Builds the what() texts of the two failure kinds. A conversion error quotes the text it could
 * not read, and a float error maps its fault to a fixed message while keeping the fault for
 * callers.
 */
#include "lookup/failures.h"

namespace velor {
namespace {

std::string conversionMessage(std::string_view text) {
    std::string message = "'";
    message.append(text);
    message.append("' is not a valid floating point value");
    return message;
}

const char* floatMessage(FloatFault fault) {
    switch (fault) {
    case FloatFault::DivisionByZero:
        return "Floating point division by zero";
    case FloatFault::InvalidOperation:
        return "Invalid floating point operation";
    case FloatFault::Overflow:
        return "Floating point overflow";
    }
    // Reached only for a value outside the three enumerators.
    return "Invalid floating point operation";
}

} // namespace

ConversionError::ConversionError(std::string_view text) : Failure(conversionMessage(text)) {}

FloatError::FloatError(FloatFault fault) : Failure(floatMessage(fault)), m_fault(fault) {}

} // namespace velor
