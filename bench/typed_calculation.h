#pragma once

#include <string>
#include <vector>

// A whole calculation as its handler runs it: the texts typed into its inputs
// in, the text written into its read-out out.
using TypedCalculation = std::string (*)(const std::vector<std::string>& typed);

struct TypedCase {
    const char* name;
    std::vector<std::string> typed;
};

// Registers one benchmark per case, named "calculator/case". Returns the number
// registered, so that a file can register its cases at namespace scope.
int registerCalculation(const char* calculator, TypedCalculation calculation,
                        std::vector<TypedCase> cases);
