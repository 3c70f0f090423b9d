#pragma once

#include "network/fan_pressure.h"
#include "network/network_run.h"
#include "route/route_run.h"

namespace velor::cli {

enum ExitStatus : int {
    AllWorkedOut = 0,
    SomeRowsNotWorkedOut = 1, // failed, or without their loss; warned too, when strict
    UsageError = 2,           // the job could not be done: options, files, writing
};

// strict: --strict, for a script that checks a file before it goes further:
// a warning fails the run as a failed row does.
inline ExitStatus statusOf(const route::RouteSummary& summary, bool strict = false) {
    if (!summary.finished)
        return UsageError;
    const bool warned = strict && summary.warned > 0;
    return summary.failed > 0 || summary.notCounted > 0 || warned ? SomeRowsNotWorkedOut
                                                                  : AllWorkedOut;
}

inline ExitStatus statusOf(const network::NetworkSummary& summary, bool strict = false) {
    const bool warned = strict && (summary.warnedRows > 0 || network::fanPressureDoubtful(summary));
    return !network::lossesWhole(summary) || warned ? SomeRowsNotWorkedOut : AllWorkedOut;
}

} // namespace velor::cli
