#pragma once

#include "duct/row.h"
#include "text/text_encoding.h"

#include <string>

namespace velor::cli {

// `velor-calc network FILE -o OUT --rows ROWS`, as typed.
struct NetworkRequest {
    std::string file = "-";
    std::string output;
    std::string rows;
    std::string system = "supply"; // any name systemNamed() takes
    bool strict = false;           // a warning fails the run, as a failed row does
    std::string tolerance = "10";
    std::string maxVelocity = "6";
    std::string sizes;  // a file of the sizes ducts are chosen from
    std::string format; // of OUT: csv, xlsx, or by its name
    text::TextEncoding encoding = text::TextEncoding::Unknown;
};

// The network read from FILE ("-": standard input), its section table written
// to OUT (standard output when empty or "-"; a workbook with its rows and the
// main direction's chart when OUT is one), its rows to ROWS when given; the
// system, main direction and its loss said on standard error, and a fan's
// pressure no fan develops warned of. Returns the exit status.
// temperature: as --temperature gave it, for a workbook's parameters.
int runNetworkFiles(const NetworkRequest& request, const duct::Settings& settings,
                    const std::string& temperature = {});

} // namespace velor::cli
