// libxlsxwriter packs a workbook's parts through minizip at zlib's default
// level (6), and gives no way to choose another. A route of a million rows is
// 400 MB of sheet XML, and packing it at level 6 took more time than writing
// every row: level 4, the fastest of zlib's levels that still searches for
// longer matches, packs it in half the time into a file a seventh larger
// (level 1 saves a little more time for a file two fifths larger). So the
// program's own zipOpenNewFileInZip4_64 stands in front of minizip's (the
// executable's symbols come first when libxlsxwriter's calls are bound) and
// asks for that level; everything else passes through unchanged. The linker is
// told to keep this file (see its CMake target).

#include <xlsxwriter/third_party/zip.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int packingLevel = 4;

using OpenInZip = decltype(&zipOpenNewFileInZip4_64);

OpenInZip minizipOpenInZip() {
    static const auto open =
        reinterpret_cast<OpenInZip>(dlsym(RTLD_NEXT, "zipOpenNewFileInZip4_64"));
    if (!open) {
        std::fputs("velor: minizip's zipOpenNewFileInZip4_64 not found\n", stderr);
        std::abort();
    }
    return open;
}

} // namespace

extern "C" int zipOpenNewFileInZip4_64(zipFile file, const char* filename,
                                       const zip_fileinfo* zipfi, const void* extrafield_local,
                                       uInt size_extrafield_local, const void* extrafield_global,
                                       uInt size_extrafield_global, const char* comment, int method,
                                       int level, int raw, int windowBits, int memLevel,
                                       int strategy, const char* password, uLong crcForCrypting,
                                       uLong versionMadeBy, uLong flagBase, int zip64) {
    if (method == Z_DEFLATED && level == Z_DEFAULT_COMPRESSION)
        level = packingLevel;
    return minizipOpenInZip()(file, filename, zipfi, extrafield_local, size_extrafield_local,
                              extrafield_global, size_extrafield_global, comment, method, level,
                              raw, windowBits, memLevel, strategy, password, crcForCrypting,
                              versionMadeBy, flagBase, zip64);
}
