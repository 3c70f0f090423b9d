#pragma once

#include <cstdint>

// Many inputs from a fixed seed, the same on every run, for tests that hold a
// fast path to the general one over many values.
class XorShift {
public:
    explicit XorShift(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return m_state;
    }

private:
    std::uint64_t m_state;
};
