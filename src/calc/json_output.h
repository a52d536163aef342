// The outcome of a run as one JSON object (UTF-8), as `lingls-cli --json`
// prints it and the web page reads it.
#pragma once

#include <cstdio>
#include <string>

#include "calc/run_result.h"

namespace lingls {

// The version of the JSON shape, its first key "format".  It goes up when a
// key changes its meaning or goes away; new keys may come without it.  The
// shape is described in the README and in lingls-cli(1).
inline constexpr int jsonFormat = 1;

void WriteJson(std::FILE* out, const RunResult& result);
std::string JsonText(const RunResult& result);

}  // namespace lingls
