#pragma once

// velor-calc's command line: one fitting (an element and its route columns as
// options), or a whole route file. Returns the exit status.
int runCommandLine(int argc, char** argv);
