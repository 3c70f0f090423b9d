#pragma once

#include "report/workbook_module.h"

namespace velor::cli {

// The workbook module beside velor-calc, loaded the first time a workbook is
// asked for; nullptr, said on standard error, when it cannot be.
const report::WorkbookWriters* workbookWriters();

} // namespace velor::cli
