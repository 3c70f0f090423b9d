// Writes the benchmarks' generated network of N sections to standard output,
// to time velor-calc end to end:
//
//     build/bench/make_network 1000000 > network.csv
//     /usr/bin/time -v build/src/velor-calc network network.csv -o /dev/null

#include "network_generator.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    const std::size_t sections = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000000;
    const std::string network = generatedNetwork(sections);
    return std::fwrite(network.data(), 1, network.size(), stdout) == network.size() ? 0 : 1;
}
