#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace velor {

// Every failure the calculators raise: a text that is not a number, or a float
// operation that would produce an infinity or a NaN. The window shows what()
// in its general error report.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ConversionError : public Failure {
public:
    // The message quotes the text exactly as it stood in the control.
    explicit ConversionError(std::string_view text);
};

enum class FloatFault { DivisionByZero, InvalidOperation, Overflow };

class FloatError : public Failure {
public:
    explicit FloatError(FloatFault fault);
    FloatFault fault() const noexcept { return m_fault; }

private:
    FloatFault m_fault;
};

} // namespace velor
