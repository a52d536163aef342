// Writes the outcome of a run as one JSON object (UTF-8).
#pragma once

#include <cstdio>

#include "calculation.h"
#include "recording_host.h"

namespace lingls {

void WriteJson(std::FILE* out, const Calculation& run, const RecordingHost& host, bool solved);

}  // namespace lingls
