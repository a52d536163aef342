#include "pictures.h"

// Each picture file declares one static array; they are included here once.
#include "about.xpm"
#include "error.xpm"
#include "icon128.xpm"
#include "icon16.xpm"
#include "icon256.xpm"
#include "icon32.xpm"
#include "icon48.xpm"
#include "icon57.xpm"
#include "warning.xpm"

namespace lingls::desktop {

XpmData AboutPictureXpm() { return aboutPicture; }
XpmData WarningPictureXpm() { return warningPicture; }
XpmData ErrorPictureXpm() { return errorPicture; }

XpmData IconXpm(int size)
{
    switch (size) {
    case 16: return icon16_xpm;
    case 32: return icon32_xpm;
    case 48: return icon48_xpm;
    case 57: return icon57_xpm;
    case 128: return icon128_xpm;
    case 256: return icon256_xpm;
    default: return nullptr;
    }
}

}  // namespace lingls::desktop
