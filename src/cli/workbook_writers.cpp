/*
 * Gets the workbook writers from the files layer. When that fails, the reason it filled in is
 * printed to standard error after the program's name.
 */
#include "cli/workbook_writers.h"

#include "files/workbook_writers.h"

#include <cstdio>
#include <string>

namespace velor::cli {

const report::WorkbookWriters* workbookWriters() {
    std::string failure;
    const report::WorkbookWriters* writers = files::workbookWriters(failure);
    if (!writers)
        std::fprintf(stderr, "velor-calc: %s\n", failure.c_str());
    return writers;
}

} // namespace velor::cli
