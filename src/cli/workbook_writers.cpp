#include "cli/workbook_writers.h"

#include "system/loaded_module.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace velor::cli {
namespace {

const report::WorkbookWriters* loaded() {
    // Where the build puts the module from velor-calc, in its tree and installed alike.
    const std::string path = system::programFolder() + "/" VELOR_WORKBOOK_MODULE;
    std::string failure;
    const auto entry = reinterpret_cast<report::WorkbookWritersEntry>(
        system::moduleSymbol(path, report::workbookWritersSymbol, failure));
    if (!entry) {
        std::fprintf(stderr, "velor-calc: книги .xlsx не пишутся: не загружен модуль %s\n",
                     failure.c_str());
        return nullptr;
    }
    const report::WorkbookWriters* writers = entry();
    if (std::strcmp(writers->version, VELOR_VERSION) != 0) {
        std::fprintf(stderr,
                     "velor-calc: книги .xlsx не пишутся: модуль %s — от версии %s, а не "
                     "от " VELOR_VERSION "\n",
                     path.c_str(), writers->version);
        return nullptr;
    }
    return writers;
}

} // namespace

const report::WorkbookWriters* workbookWriters() {
    static const report::WorkbookWriters* const writers = loaded();
    return writers;
}

} // namespace velor::cli
