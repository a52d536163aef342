// The program's icon in all its sizes, for the main window and the About
// box, and the name under which the desktop knows the program.
#pragma once

#include <wx/iconbndl.h>

class wxApp;

namespace lingls::desktop {

// The sizes the icon is drawn in, smallest first.
inline constexpr int iconSizes[] = {16, 32, 48, 57, 128, 256};

// Drawn on the first call, then the same bundle for the whole process.
const wxIconBundle& AppIconBundle();

// Gives the windows made from now on the application ID as their X class
// (WM_CLASS) and Wayland app ID, so that the desktop matches them with the
// desktop entry of that name and its icon.  Call before the first window.
void UseApplicationId(wxApp& app);

}  // namespace lingls::desktop
