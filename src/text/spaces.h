#pragma once

#include <cstddef>
#include <string_view>

// The spaces a file's fields have around and inside their text (UTF-8):
// the ASCII space and tab, and the no-break spaces Excel and Word put in, U+00A0
// and the narrow U+202F.

namespace velor::text {

// How many bytes of a space, not a tab, start at `at`; 0 when none does.
constexpr std::size_t blankAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t offset) {
        return at + offset < text.size() ? static_cast<unsigned char>(text[at + offset]) : 0u;
    };
    if (byte(0) == ' ')
        return 1;
    if (byte(0) == 0xC2 && byte(1) == 0xA0)
        return 2;
    if (byte(0) == 0xE2 && byte(1) == 0x80 && byte(2) == 0xAF)
        return 3;
    return 0;
}

// How many bytes of a space or a tab start at `at`; 0 when none does.
constexpr std::size_t spaceAt(std::string_view text, std::size_t at) {
    return at < text.size() && text[at] == '\t' ? 1 : blankAt(text, at);
}

// How many bytes of a space or a tab end at `end`; 0 when none does.
constexpr std::size_t spaceBefore(std::string_view text, std::size_t end) {
    for (std::size_t length = 1; length <= 3 && length <= end; ++length) {
        if (spaceAt(text, end - length) == length)
            return length;
    }
    return 0;
}

// The text without the spaces around it.
constexpr std::string_view withoutSpacesAround(std::string_view text) {
    std::size_t begin = 0;
    while (const std::size_t space = spaceAt(text, begin))
        begin += space;
    std::size_t end = text.size();
    while (end > begin) {
        const std::size_t space = spaceBefore(text, end);
        if (space == 0)
            break;
        end -= space;
    }
    return text.substr(begin, end - begin);
}

} // namespace velor::text
