/*
 * Builds a reproducible semicolon-separated route. A Mersenne Twister with a fixed seed draws, for
 * each row, a duct size with its flow, a length and a row template, and appendRow fills in the
 * template's brace-marked blanks. Even rows are straight ducts and odd rows are fittings, so a
 * given row count yields the same text on every run.
 */
#include "route_generator.h"

#include <array>
#include <random>
#include <string_view>

namespace {

constexpr std::string_view header =
    "element;flow;size;size2;length;angle;n;radius;c;mounting;zeta;note\n";

// Sections with a flow that gives them the 4 to 6 m/s of a real system, so
// that rows are worked out as they are in practice, warnings few.
struct Duct {
    std::string_view size;
    std::string_view flow;
};
// Flows and sizes are paired. Taking m³/h and mm, 150 through 100 is 0.0417 m³/s over 0.00785 m²,
// about 5.3 m/s.
constexpr std::array<Duct, 13> ducts{{{"100", "150"},
                                      {"125", "250"},
                                      {"160", "400"},
                                      {"200", "600"},
                                      {"250", "1000"},
                                      {"315", "1500"},
                                      {"400", "2500"},
                                      {"500", "4000"},
                                      {"300x150", "800"},
                                      {"400x200", "1500"},
                                      {"500x250", "2200"},
                                      {"600x300", "3500"},
                                      {"800x400", "5000"}}};
constexpr std::array<std::string_view, 4> lengths{"1", "2,5", "5", "12"};

// Fittings by their table inputs, and transitions by their sections; {flow}
// and {size} are drawn for each row.
constexpr std::array<std::string_view, 12> byTable{
    "inlet-confusor;{flow};{size};;;30;0,25;;;flush;;",
    "inlet-confusor;{flow};{size};;;60;0,6;;;free;;",
    "confusor;{flow};{size};;;30;0,5;;;;;",
    "contraction;{flow};{size};;;;0,5;;;;;",
    "diffuser;{flow};{size};;;20;0,25;;;;;",
    "expansion;{flow};{size};;;;0,3;;;;;",
    "bend;{flow};{size};;;90;1,5;;;;;",
    "bend;{flow};400x200;;;90;;0,4;;;;",
    "elbow;{flow};{size};;;45;;;;;;",
    "z-elbow;{flow};{size};;0,5;;;;;;;",
    "z-elbow;;;;;;2,5;;;;;",
    "other;{flow};{size};;;;;;;;2,5;решётка",
};
// These rows are complete and have no blanks, so the duct and length drawn for them go unused.
constexpr std::array<std::string_view, 6> bySections{
    "confusor;1200;315;200;0,5;;;;;;;",    "inlet-confusor;1500;400x200;250;;45;;;;;;",
    "diffuser;800;200;315;0,3;;;;;;;",     "diffuser;1500;300x150;400x200;0,25;;;;;;;",
    "contraction;800;400x200;200;;;;;;;;", "expansion;800;200;400x200;;;;;;;;",
};
constexpr std::string_view duct = "duct;{flow};{size};;{length};;;;;;;";

template <typename Item, std::size_t Size>
const Item& pick(std::mt19937& random, const std::array<Item, Size>& from) {
    return from[random() % Size];
}

// A row from its template, its blanks filled in.
void appendRow(std::string& route, std::string_view row, std::string_view flow,
               std::string_view size, std::string_view length) {
    // Each pass copies the text before the next '{', then the value named between the braces, so
    // every '{' needs its '}'. For example, the duct template with size 160, flow 400 and length
    // 2,5 gives duct;400;160;;2,5;;;;;;;.
    while (!row.empty()) {
        const std::size_t blank = row.find('{');
        route += row.substr(0, blank);
        if (blank == std::string_view::npos)
            break;
        const std::size_t end = row.find('}', blank);
        const std::string_view name = row.substr(blank + 1, end - blank - 1);
        // Any name other than flow or size takes the length.
        route += name == "flow" ? flow : name == "size" ? size : length;
        row.remove_prefix(end + 1);
    }
    route += '\n';
}

} // namespace

std::string generatedRoute(std::size_t rows) {
    std::mt19937 random(7);
    std::string route(header);
    // This is only a size hint, and longer text just grows the string.
    route.reserve(rows * 40);
    for (std::size_t index = 0; index < rows; ++index) {
        // The duct and length draws happen on every row, even where the template has no blanks.
        // Changing which rows make them would shift every later row of the route.
        const Duct& picked = pick(random, ducts);
        const std::string_view length = pick(random, lengths);
        // Index 0 is a duct, 1 a fitting given by its sections, 3, 5, 7 and 9 fittings from the
        // table, and 11 a sectioned fitting again: one odd row in five.
        const std::string_view row = index % 2 == 0    ? duct
                                     : index % 10 == 1 ? pick(random, bySections)
                                                       : pick(random, byTable);
        appendRow(route, row, picked.flow, picked.size, length);
    }
    return route;
}
