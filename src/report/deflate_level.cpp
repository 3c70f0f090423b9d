// libxlsxwriter packs a workbook's parts through minizip at zlib's default
// level (6), and gives no way to choose another. A route of a million rows is
// 400 MB of sheet XML, and packing it at level 6 took more time than writing
// every row: level 4, the fastest of zlib's levels that still searches for
// longer matches, packs it in half the time into a file a seventh larger
// (level 1 saves a little more time for a file two fifths larger). So the
// module's own zipOpenNewFileInZip4_64 stands in front of minizip's (the
// module comes before the libraries it loads when libxlsxwriter's calls are
// bound) and asks for that level; everything else passes through unchanged.
// It is built only where configuring found minizip's function to pass on to.

#include "report/deflate_level.h"

#include "system/loaded_module.h"

namespace velor::report {

int openAtPackingLevel(OpenInZip open, zipFile file, const char* filename,
                       const zip_fileinfo* zipfi, const void* extrafield_local,
                       uInt size_extrafield_local, const void* extrafield_global,
                       uInt size_extrafield_global, const char* comment, int method, int level,
                       int raw, int windowBits, int memLevel, int strategy, const char* password,
                       uLong crcForCrypting, uLong versionMadeBy, uLong flagBase, int zip64) {
    if (!open)
        return ZIP_INTERNALERROR;
    if (method == Z_DEFLATED && level == Z_DEFAULT_COMPRESSION)
        level = packingLevel;
    return open(file, filename, zipfi, extrafield_local, size_extrafield_local, extrafield_global,
                size_extrafield_global, comment, method, level, raw, windowBits, memLevel, strategy,
                password, crcForCrypting, versionMadeBy, flagBase, zip64);
}

} // namespace velor::report

extern "C" int zipOpenNewFileInZip4_64(zipFile file, const char* filename,
                                       const zip_fileinfo* zipfi, const void* extrafield_local,
                                       uInt size_extrafield_local, const void* extrafield_global,
                                       uInt size_extrafield_global, const char* comment, int method,
                                       int level, int raw, int windowBits, int memLevel,
                                       int strategy, const char* password, uLong crcForCrypting,
                                       uLong versionMadeBy, uLong flagBase, int zip64) {
    static const auto minizips = reinterpret_cast<velor::report::OpenInZip>(
        velor::system::nextDefinition("zipOpenNewFileInZip4_64"));
    return velor::report::openAtPackingLevel(
        minizips, file, filename, zipfi, extrafield_local, size_extrafield_local, extrafield_global,
        size_extrafield_global, comment, method, level, raw, windowBits, memLevel, strategy,
        password, crcForCrypting, versionMadeBy, flagBase, zip64);
}
