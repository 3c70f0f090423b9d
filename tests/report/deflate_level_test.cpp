#include "report/deflate_level.h"

#include <gtest/gtest.h>

// What the stand-in for minizip's function passes on: the level asked for
// deflating, unless it is the default; everything else as it came.

namespace velor::report {
namespace {

struct Received {
    const char* filename = nullptr;
    int method = -100;
    int level = -100;
    int windowBits = 0;
    int zip64 = 0;
};
Received received;

int recording(zipFile, const char* filename, const zip_fileinfo*, const void*, uInt, const void*,
              uInt, const char*, int method, int level, int, int windowBits, int, int, const char*,
              uLong, uLong, uLong, int zip64) {
    received = {filename, method, level, windowBits, zip64};
    return ZIP_OK;
}

int opened(OpenInZip open, int method, int level) {
    return openAtPackingLevel(open, nullptr, "xl/worksheets/sheet1.xml", nullptr, nullptr, 0,
                              nullptr, 0, nullptr, method, level, 0, -MAX_WBITS, 8,
                              Z_DEFAULT_STRATEGY, nullptr, 0, 0, 0, 1);
}

TEST(DeflateLevel, OnlyTheDefaultLevelOfDeflatingIsChosenAnew) {
    const struct {
        int method;
        int level;
        int passed;
    } cases[] = {
        {Z_DEFLATED, Z_DEFAULT_COMPRESSION, packingLevel},
        {Z_DEFLATED, 9, 9},
        {Z_DEFLATED, 1, 1},
        {0, Z_DEFAULT_COMPRESSION, Z_DEFAULT_COMPRESSION}, // stored, not packed
    };
    for (const auto& [method, level, passed] : cases) {
        received = {};
        EXPECT_EQ(opened(recording, method, level), ZIP_OK);
        EXPECT_EQ(received.level, passed) << method << " " << level;
        EXPECT_EQ(received.method, method);
        EXPECT_STREQ(received.filename, "xl/worksheets/sheet1.xml");
        EXPECT_EQ(received.windowBits, -MAX_WBITS);
        EXPECT_EQ(received.zip64, 1);
    }
}

// minizip's function not found: the entry fails as minizip fails one, and
// the program goes on to say so (it used to abort, leaving its staged file).
TEST(DeflateLevel, WithoutMinizipsFunctionTheEntryFails) {
    EXPECT_EQ(opened(nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION), ZIP_INTERNALERROR);
}

} // namespace
} // namespace velor::report
