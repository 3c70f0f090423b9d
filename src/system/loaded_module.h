#pragma once

#include <string>

// Code loaded only when it is asked for: a shared module beside the program,
// and the function a stand-in for a library's own passes its calls on to.

namespace velor::system {

// The folder of the running program's own file, links followed; empty when
// the system does not tell it.
std::string programFolder();

// The module at path loaded for the rest of the run, and the address of its
// symbol named; nullptr, with the reason in failure, when either is not had.
void* moduleSymbol(const std::string& path, const char* symbol, std::string& failure);

// The definition of symbol that comes after the one of the object this is
// linked into, as the loader looks them up: the library function that a
// function of the same name stands in front of. nullptr when there is none.
void* nextDefinition(const char* symbol);

} // namespace velor::system
