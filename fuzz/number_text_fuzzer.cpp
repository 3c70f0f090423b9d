// Any bytes as a control's text: the text test, the conversion, and the
// read-out of what was converted.

#include "fuzz_checks.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

using velor::fuzz::finding;

// The text test by its definition: greater than "0" byte by byte as unsigned
// codes, a text that only begins with "0" being greater.
bool greaterThanZeroText(std::string_view text) {
    if (text.empty())
        return false;
    const int first = std::memcmp(text.data(), "0", 1);
    return first > 0 || (first == 0 && text.size() > 1);
}

void checkConversion(std::string_view text) {
    double value = 0;
    try {
        value = velor::parseNumber(text);
    } catch (const velor::ConversionError& error) {
        const std::string expected =
            "'" + std::string(text) + "' is not a valid floating point value";
        // Compared as C strings: what() ends at a NUL byte typed into the text.
        if (std::strcmp(error.what(), expected.c_str()) != 0)
            finding("a conversion message that does not quote the text", error.what());
        return;
    } catch (const velor::FloatError& error) {
        if (error.fault() != velor::FloatFault::Overflow)
            finding("a conversion failing other than by overflow", text);
        return;
    }
    velor::fuzz::expectShownAndReadBack(value);
    // A double shown through the long double display is the same value.
    if (velor::displayText(static_cast<long double>(value)) != velor::displayText(value))
        finding("long double and double display differ", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (velor::passesTextTest(text) != greaterThanZeroText(text))
        finding("the text test disagrees with the byte comparison", text);
    checkConversion(text);
    return 0;
}
