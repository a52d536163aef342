// The names that lingls-cli's --answer option takes and its JSON output
// writes for the answer to a message dialog.
#pragma once

#include <optional>
#include <string_view>

#include "calc/run_host.h"

namespace lingls {

// "ja", "nein" or "ok"; closing the question box counts as "ja".
const char* AnswerName(DialogAnswer answer);

// The answer to the large-coefficient question that a name gives: only
// "ja" and "nein" are answers one can choose.
std::optional<DialogAnswer> ChosenAnswer(std::string_view name);

}  // namespace lingls
