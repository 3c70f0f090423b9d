#pragma once

#include <cstddef>
#include <cstdint>

// Whole numbers in as few bytes as they take: seven bits a byte, the high bit
// set on every byte but the last. What the row store writes a text's length in.

namespace velor::network {

inline constexpr std::size_t mostVarintBytes = 10;

inline char* putVarint(char* at, std::uint64_t value) {
    while (value >= 0x80) {
        *at++ = static_cast<char>((value & 0x7f) | 0x80);
        value >>= 7;
    }
    *at++ = static_cast<char>(value);
    return at;
}

inline std::uint64_t takeVarint(const char*& at) {
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*at++);
        value |= std::uint64_t{byte & 0x7fu} << shift;
        if (byte < 0x80)
            return value;
    }
}

} // namespace velor::network
