// Writes the benchmarks' generated route of N rows to standard output, to time
// velor-calc end to end:
//
//     build/bench/make_route 1000000 > route.csv
//     /usr/bin/time -v build/src/velor-calc route route.csv -o /dev/null

#include "route_generator.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    const std::size_t rows = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000000;
    const std::string route = generatedRoute(rows);
    return std::fwrite(route.data(), 1, route.size(), stdout) == route.size() ? 0 : 1;
}
