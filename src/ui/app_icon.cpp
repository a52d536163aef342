#include "app_icon.h"

#include <glib.h>
#include <wx/app.h>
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

void UseApplicationId(wxApp& app)
{
    // GTK takes the X instance name and the Wayland app ID from the program
    // name, and the X class from the program class, which the toolkit sets
    // to the application's display name with every new top-level window.
    g_set_prgname(LINGLS_APP_ID);
    app.SetAppDisplayName(LINGLS_APP_ID);
}

}  // namespace lingls::desktop
