// The JSON keys of the check by substitution and of the solution set, as
// one piece of text that the JSON object takes after its other keys.
#pragma once

#include <string>

#include "calc/run_result.h"

namespace lingls {

// «,\n "check": [...]» for a solved run, «,\n "solution_set": {...}» for one
// that reported "nicht lösbar", nothing for any other.
std::string ClassroomJsonKeys(const RunResult& result);

}  // namespace lingls
