#include "app_icon.h"

#include <gdk/gdk.h>
#include <glib.h>
#include <wx/icon.h>

#include "lingls_version.h"
#include "pictures.h"

namespace lingls::desktop {

const wxIconBundle& AppIconBundle()
{
    // Never destroyed, like the pictures it is drawn from.
    static const wxIconBundle& icons = *[] {
        auto* bundle = new wxIconBundle;
        for (const int size : iconSizes) {
            const wxBitmapBundle& picture = size <= 16 ? SmallIconPicture() : IconPicture();
            bundle->AddIcon(picture.GetIcon(wxSize(size, size)));
        }
        return bundle;
    }();
    return icons;
}

void UseApplicationId()
{
    // GTK takes the X class name and instance name, and the Wayland app ID,
    // from these two when it realises a window.
    g_set_prgname(LINGLS_APP_ID);
    gdk_set_program_class(LINGLS_APP_ID);
}

}  // namespace lingls::desktop
