// The pictures compiled into the program, drawn from their SVG sources in
// res/ by the toolkit's SVG renderer: sharp at every scale factor, and found
// by the installed program from any folder.  Each is parsed once per
// process and kept to its end.
#pragma once

#include <wx/bmpbndl.h>

namespace lingls::desktop {

const wxBitmapBundle& AboutPicture();    // 278 x 220, the About box
const wxBitmapBundle& WarningPicture();  // 48 x 48, the question dialog
const wxBitmapBundle& ErrorPicture();    // 48 x 48, the error dialog

// The program icon: the pixel-exact drawing for 16 x 16, the full one for
// the other sizes.
const wxBitmapBundle& SmallIconPicture();  // 16 x 16
const wxBitmapBundle& IconPicture();       // 256 x 256, scaled to any size

}  // namespace lingls::desktop
