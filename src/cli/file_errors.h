// The parts of lingls-cli's error lines that come from outside: the name of
// a file as the user gave it, and the system's reason why it cannot be read.
#pragma once

#include <string>
#include <string_view>

namespace lingls::cli {

// The name in single quotes, as GNU tools quote names in messages: a quote
// inside becomes '\'', and control characters and bytes that are no UTF-8
// are written as $'\n' or $'\377', so that the line stays one line of valid
// UTF-8 and can be pasted into a shell.  An empty name is ''.
std::string QuotedFileName(std::string_view name);

// The reason for the error number, in German words for the common cases
// whatever the locale, else the system's text.
std::string ReadErrorText(int error);

}  // namespace lingls::cli
