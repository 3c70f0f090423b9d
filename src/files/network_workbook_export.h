#pragma once

#include "network/model.h"
#include "network/network_run.h"

#include <string>

// A network's workbook as velor-calc writes it for the same network (`velor-calc
// network FILE -o OUT.xlsx`): the same sheets from the same module, loaded
// the first time one is asked for, and written beside its place, put there
// only once whole.
//
//   files::WorkbookSource source{"сеть.csv", "20", ""};
//   const std::string failure = files::writeNetworkWorkbook(file.model(), "сеть.xlsx", source);
//   if (!failure.empty())
//       dialogs.error(failure);

namespace velor::files {

// What the sheet "Параметры" says of where the figures come from, beyond the
// model's settings.
struct WorkbookSource {
    std::string inputFile;   // the network's file; empty for one not saved yet
    std::string temperature; // the air's, as the user gave it; empty when not given
    std::string sizesFile;   // the sizes ducts are chosen from; empty for the built-in ones
};

// Why the worked network does not fit a sheet, in Russian; empty when it does.
std::string tooLargeForSheet(const network::WorkedNetwork& worked);

// The model worked out with its settings and written as a workbook to path:
// worked out again, for the workbook numbers each row as it is worked out, so
// what an earlier compute() gave is gone, as after any computation.
// Empty when written; else why not, in Russian, and a file that was at path
// is left as it was.
std::string writeNetworkWorkbook(network::Model& model, const std::string& path,
                                 const WorkbookSource& source);

} // namespace velor::files
