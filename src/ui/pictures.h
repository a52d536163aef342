// The pictures compiled into the program, as XPM data.
#pragma once

namespace lingls::desktop {

using XpmData = const char* const*;

XpmData AboutPictureXpm();    // 278 x 220, the About box
XpmData WarningPictureXpm();  // 48 x 48, the question dialog
XpmData ErrorPictureXpm();    // 48 x 48, the error dialog

// The icon in its sizes 16, 32, 48, 57, 128 and 256; null for any other.
XpmData IconXpm(int size);

}  // namespace lingls::desktop
