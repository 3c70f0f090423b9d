#pragma once

#include <xlsxwriter/third_party/zip.h>

// The level a workbook's parts are packed at (see deflate_level.cpp).

namespace velor::report {

// Set where the build is configured (see deflate_level.cpp), for the tests to
// know it too.
inline constexpr int packingLevel = VELOR_PACKING_LEVEL;

// minizip's function that begins an entry of a zip file.
using OpenInZip = decltype(&zipOpenNewFileInZip4_64);

// The call passed on to minizip's open with packingLevel where the default is
// asked for. Without minizip's function (nullptr) no entry can be begun: the
// call fails as minizip fails one, and the workbook with it.
int openAtPackingLevel(OpenInZip open, zipFile file, const char* filename,
                       const zip_fileinfo* zipfi, const void* extrafield_local,
                       uInt size_extrafield_local, const void* extrafield_global,
                       uInt size_extrafield_global, const char* comment, int method, int level,
                       int raw, int windowBits, int memLevel, int strategy, const char* password,
                       uLong crcForCrypting, uLong versionMadeBy, uLong flagBase, int zip64);

} // namespace velor::report
