// The outcome of a run as one JSON object (UTF-8), as `lingls-cli --json`
// prints it and the web page reads it.
#pragma once

#include <cstdio>
#include <string>

#include "calc/run_result.h"

namespace lingls {

void WriteJson(std::FILE* out, const RunResult& result);
std::string JsonText(const RunResult& result);

}  // namespace lingls
