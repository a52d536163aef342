// The bounds that a user meets on every face of the program: the window,
// lingls-cli and the web page take them from here.  The web build copies
// each «inline constexpr ... name = number;» below into the page (see
// web/stamp_site.cmake), so keep those on one line each.
#pragma once

#include <cstddef>

namespace lingls {

// The largest input read at all, 128 MiB.  Anything larger (an endless
// stream such as /dev/zero) is refused after this many bytes.
inline constexpr std::size_t maxInputMiB = 128;
inline constexpr std::size_t maxInputBytes = maxInputMiB << 20;

// At most this many message dialogs come up in one run.  A run that has
// shown them all is failed: it reports nothing more and ends with the
// failure text, however many faults the rest of the text holds.
inline constexpr int maxDialogs = 25;

// A term or name as a message quotes it is cut after this many characters.
inline constexpr std::size_t maxQuotedLength = 60;

// A run of doubled signs is quoted up to this many characters: a long paste
// of signs would otherwise bring a dialog naming the whole rest of the run.
inline constexpr std::size_t maxReportedSignRun = 25;

// Numbers beyond the range of a double are refused: the run must be able to
// go on in doubles should the user ask for it.  A double holds no whole
// number of more than this many digits.
inline constexpr std::size_t maxSignificantDigits = 309;

// A number printed wider than this many characters brings the question
// whether the run shall go on (in doubles, with inexact results).
inline constexpr int maxUnaskedNumberWidth = 25;

// The font size of the three text fields, in points.
inline constexpr int minFieldFontSize = 12;
inline constexpr int maxFieldFontSize = 36;

// How long the About picture stands at start-up before it closes itself.
inline constexpr int startupPictureMs = 3000;

}  // namespace lingls
