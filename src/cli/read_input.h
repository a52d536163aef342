// Reading the equations for lingls-cli: a file or standard input, in UTF-8,
// as a Windows editor or a terminal writes it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "calc/limits.h"

namespace lingls::cli {

// The largest input that lingls-cli reads; the window's field holds far
// less.  More is refused without reading the rest.
using lingls::maxInputBytes;

enum class ReadResult { Ok, Failed, TooLarge };

// Reads the whole stream into text.  Failed on a read error (errno tells
// which), TooLarge as soon as more than limit bytes have come.
ReadResult ReadAll(std::FILE* in, std::string& text, std::size_t limit = maxInputBytes);

}  // namespace lingls::cli
