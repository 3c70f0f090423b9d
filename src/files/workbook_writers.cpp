/*
 * Loads the workbook module beside the running program once and hands out its table of writers.
 * loaded resolves the entry symbol, calls it, and refuses a module whose version string differs
 * from the program's.
 */
#include "files/workbook_writers.h"

#include "system/loaded_module.h"

#include <cstring>

namespace velor::files {
namespace {

struct Loaded {
    const report::WorkbookWriters* writers = nullptr;
    std::string failure;
};

Loaded loaded() {
    // Where the build puts the module from the programs, in its tree and installed alike.
    const std::string path = system::programFolder() + "/" VELOR_WORKBOOK_MODULE;
    std::string failure;
    const auto entry = reinterpret_cast<report::WorkbookWritersEntry>(
        system::moduleSymbol(path, report::workbookWritersSymbol, failure));
    if (!entry)
        return {nullptr, "книги .xlsx не пишутся: не загружен модуль " + failure};
    const report::WorkbookWriters* writers = entry();
    if (std::strcmp(writers->version, VELOR_VERSION) != 0)
        return {nullptr, "книги .xlsx не пишутся: модуль " + path + " — от версии " +
                             writers->version + ", а не от " VELOR_VERSION};
    return {writers, {}};
}

} // namespace

const report::WorkbookWriters* workbookWriters(std::string& failure) {
    // A function-local static is initialised once, so every later call repeats the first outcome,
    // success or failure, without retrying the load.
    static const Loaded module = loaded();
    failure = module.failure;
    return module.writers;
}

} // namespace velor::files
