#pragma once

#include "route/route_run.h"

namespace velor::cli {

enum ExitStatus : int {
    AllWorkedOut = 0,
    SomeRowsNotWorkedOut = 1, // failed, or without their loss
    UsageError = 2,           // the job could not be done: options, files, writing
};

inline ExitStatus statusOf(const route::RouteSummary& summary) {
    if (!summary.finished)
        return UsageError;
    return summary.failed > 0 || summary.notCounted > 0 ? SomeRowsNotWorkedOut : AllWorkedOut;
}

} // namespace velor::cli
