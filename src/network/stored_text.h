#pragma once

#include "network/varint.h"

#include <cstddef>
#include <string_view>

// A text kept after its length, as the row store keeps its fields: a view of
// it in the room of one pointer, for what each of a million sections holds.
// It reads as the std::string_view it stands for.

namespace velor::network {

class StoredText {
public:
    StoredText() = default;
    // Where the text's length is written, the text after it.
    explicit StoredText(const char* lengthFirst) : m_at(lengthFirst) {}

    std::string_view view() const {
        if (!m_at)
            return {};
        const char* text = m_at;
        const auto length = static_cast<std::size_t>(takeVarint(text));
        return {text, length};
    }
    operator std::string_view() const { return view(); }
    bool empty() const { return view().empty(); }
    const char* data() const { return view().data(); }
    std::size_t size() const { return view().size(); }

    friend bool operator==(const StoredText& one, const StoredText& other) {
        return one.view() == other.view();
    }
    friend bool operator==(const StoredText& stored, std::string_view text) {
        return stored.view() == text;
    }

private:
    const char* m_at = nullptr;
};

} // namespace velor::network
