// The program's icon "icon" in all its sizes, for the main window and the
// About box.
#pragma once

#include <wx/iconbndl.h>

namespace lingls::desktop {

// The sizes the icon is drawn in, smallest first.
inline constexpr int iconSizes[] = {16, 32, 48, 57, 128, 256};

wxIconBundle AppIconBundle();

}  // namespace lingls::desktop
