// The desktop's display, opened before the toolkit starts, so that a start
// without one ends with a German line instead of the toolkit's English one.
#pragma once

namespace lingls::desktop {

// The exit status of a start without a display (see lingls(1)).
inline constexpr int noDisplayStatus = 1;

// Opens the display that the arguments or the environment name, as the
// toolkit would (GTK's own options such as --display are taken out of the
// arguments).  On failure writes one line to standard error and returns
// false.
bool OpenDisplay(int& argc, char**& argv);

}  // namespace lingls::desktop
