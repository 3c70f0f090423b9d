#pragma once

#include "table/diagnostics.h"

// Diagnostics counted, not printed: printing is the command line's.
class CountedDiagnostics : public velor::table::DiagnosticSink {
public:
    void report(const velor::table::Diagnostic&) override { ++count; }
    long count = 0;
};
