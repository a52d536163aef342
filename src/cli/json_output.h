// Writes the outcome of a run as one JSON object (UTF-8).
#pragma once

#include <cstdio>

#include "calculation.h"
#include "recording_host.h"

namespace lingls {

// The version of the JSON shape, its first key "format".  It goes up when a
// key changes its meaning or goes away; new keys may come without it.  The
// shape is described in the README and in lingls-cli(1).
inline constexpr int jsonFormat = 1;

void WriteJson(std::FILE* out, const Calculation& run, const RecordingHost& host, bool solved);

}  // namespace lingls
