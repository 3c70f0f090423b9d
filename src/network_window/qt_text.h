#pragma once

#include <QString>

#include <string_view>

// The core's UTF-8 texts as the window shows them.

namespace velor::network_window {

inline QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace velor::network_window
