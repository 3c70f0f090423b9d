#pragma once

#include "fuzz_checks.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <span>
#include <string>

// Inputs drawn from the fuzzer's bytes the way a calculator meets them: texts
// as typed into a control, numbers converted from such texts (which may fail)
// or any finite double, and the choices of radio buttons and check boxes.

namespace velor::fuzz {

class FuzzInputs {
public:
    explicit FuzzInputs(FuzzedDataProvider& data) : m_data(data) {}

    std::string text() { return m_data.ConsumeRandomLengthString(32); }

    // A control's text: anything typed, or a number as the window writes it.
    std::string inputText() {
        if (flag())
            return text();
        return displayText(m_data.ConsumeFloatingPointInRange(-1000.0, 1000.0));
    }

    double number() {
        switch (m_data.ConsumeIntegralInRange(0, 2)) {
        case 0:
            return parseNumber(text());
        case 1:
            return m_data.ConsumeFloatingPointInRange(-1000.0, 1000.0);
        default:
            return m_data.ConsumeFloatingPoint<double>();
        }
    }

    // Several numbers, drawn in order.
    template <std::size_t Count> std::array<double, Count> numbers() {
        std::array<double, Count> drawn{};
        for (double& value : drawn)
            value = number();
        return drawn;
    }

    bool flag() { return m_data.ConsumeBool(); }

    template <typename Choice> Choice either(Choice first, Choice second) {
        return flag() ? first : second;
    }

private:
    FuzzedDataProvider& m_data;
};

// One core function (or a chain of them, as a handler calls them) fed from the
// inputs; it hands each result to expectShownAndReadBack().
struct Calculation {
    const char* name;
    void (*run)(FuzzInputs& inputs);
};

// The first byte picks the calculation; the rest feeds it.
inline void runOneOf(std::span<const Calculation> calculations, const std::uint8_t* data,
                     std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const auto pick = provider.ConsumeIntegralInRange<std::size_t>(0, calculations.size() - 1);
    FuzzInputs inputs(provider);
    expectResultOrFailure([&] { calculations[pick].run(inputs); });
}

} // namespace velor::fuzz
