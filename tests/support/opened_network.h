#pragma once

#include "files/network_file.h"

#include <gtest/gtest.h>

#include <string>

// A network file's bytes opened as the window opens a file.
inline velor::files::NetworkFile openedNetwork(const std::string& bytes) {
    velor::files::OpenedNetwork network = velor::files::NetworkFile::read(bytes, "сеть.csv");
    EXPECT_TRUE(network.file) << network.failure;
    return std::move(*network.file);
}
