#pragma once

#include "route/diagnostics.h"

// Diagnostics counted, not printed: printing is the command line's.
class CountedDiagnostics : public velor::route::DiagnosticSink {
public:
    void report(const velor::route::Diagnostic&) override { ++count; }
    long count = 0;
};
