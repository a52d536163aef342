// The Windows side of app_icon.h: the icon is the resource group "icon" of
// the executable (windows/lingls.rc), in the sizes Windows itself shows.
#include <wx/app.h>
#include <wx/icon.h>

#include "app_icon.h"

namespace lingls::desktop {

const wxIconBundle& AppIconBundle()
{
    static const wxIconBundle icons("icon", nullptr);
    return icons;
}

// Windows matches windows with their program by the executable; its
// taskbar entry and start-menu entry carry the icon resource.
void UseApplicationId(wxApp& /*app*/) {}

}  // namespace lingls::desktop
