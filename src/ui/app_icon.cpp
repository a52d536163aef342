#include "app_icon.h"

#include <wx/icon.h>

#include "pictures.h"

namespace lingls::desktop {

wxIconBundle AppIconBundle()
{
    wxIconBundle icons;
    for (const int size : iconSizes) icons.AddIcon(wxIcon(IconXpm(size)));
    return icons;
}

}  // namespace lingls::desktop
