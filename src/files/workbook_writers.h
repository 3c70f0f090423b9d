#pragma once

#include "report/workbook_module.h"

#include <string>

// The workbook module, loaded the first time a workbook is asked for, by
// velor-calc and the window alike: until then neither pays for libxlsxwriter.

namespace velor::files {

// The module beside the running program; nullptr when it cannot be loaded,
// with the reason in failure, in Russian ("книги .xlsx не пишутся: ...").
const report::WorkbookWriters* workbookWriters(std::string& failure);

} // namespace velor::files
