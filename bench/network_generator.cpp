#include "network_generator.h"

#include <array>
#include <string_view>

namespace {

constexpr std::string_view header = "section;parent;element;flow;size;length;angle;n;zeta\n";
constexpr double endFlow = 3;  // m³/h
constexpr double velocity = 6; // m/s, what the given sizes keep to
constexpr std::array<int, 26> diameters{100, 125,  140,  160,  180,  200,  225,  250, 280,
                                        315, 355,  400,  450,  500,  560,  630,  710, 800,
                                        900, 1000, 1120, 1250, 1400, 1600, 1800, 2000};
constexpr std::array<std::string_view, 4> fittings{"", "bend;;;;90;1;\n",
                                                   "bend;;;;90;1;\nother;;;;;;1,5\n",
                                                   "elbow;;;;45;;\nbend;;;;45;1;\nother;;;;;;2\n"};

bool keepsToVelocity(double flow, int diameter) {
    const double area = 3.14159265358979 * diameter * diameter / 4e6;
    return flow / 3600 / area <= velocity;
}

// The smallest diameter that keeps the flow within the velocity, else the largest.
int diameterFor(double flow) {
    for (const int diameter : diameters)
        if (keepsToVelocity(flow, diameter))
            return diameter;
    return diameters.back();
}

// The ends below a section of the heap-numbered tree.
double endsBelow(std::size_t section, std::size_t sections) {
    double ends = 0;
    std::size_t first = section;
    std::size_t last = section;
    while (first <= sections) {
        const std::size_t to = last < sections ? last : sections;
        for (std::size_t at = first; at <= to; ++at)
            ends += 2 * at > sections ? 1 : 0;
        first *= 2;
        last = 2 * last + 1;
    }
    return ends;
}

} // namespace

std::string generatedNetwork(std::size_t sections) {
    std::string network(header);
    network.reserve(sections * 70);
    // Levels share their sections' flows closely enough: an end's section
    // count per level is worked out once a level.
    for (std::size_t k = 1; k <= sections; ++k) {
        const std::string name = std::to_string(k);
        const std::string prefix = name + ';';
        const bool end = 2 * k > sections;
        const std::string parent = k == 1 ? std::string() : std::to_string(k / 2);
        // A tee where the parent branches: the passage first, the branch second.
        if (k > 1 && (k / 2) * 2 + 1 <= sections)
            network += prefix + parent + (k % 2 == 0 ? ";tee-pass;;;;;;\n" : ";tee-branch;;;;;;\n");
        const double flow = end ? endFlow : endFlow * endsBelow(k, sections);
        // Left to the program where a standard size can carry the flow: near
        // the fan of the largest trees none can, and such a duct would fail.
        const bool chosen = k % 3 == 0 && k >= 64 && keepsToVelocity(flow, diameters.back());
        network += prefix + parent + ";duct;" + (end ? "3" : "") + ';' +
                   (chosen ? std::string("auto") : std::to_string(diameterFor(flow))) + ';' +
                   std::to_string(2 + k % 9) + ";;;\n";
        const std::string_view extra = fittings[k % fittings.size()];
        std::size_t from = 0;
        while (from < extra.size()) {
            const std::size_t lineEnd = extra.find('\n', from);
            network += prefix + ';' + std::string(extra.substr(from, lineEnd - from + 1));
            from = lineEnd + 1;
        }
    }
    return network;
}
