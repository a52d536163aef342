#include "lin_gls_app.h"

#include <wx/image.h>
#include <wx/uilocale.h>

#include "app_about.h"
#include "app_icon.h"
#include "lin_gls_dlg.h"

bool wxDigitalDemoApp::OnInit()
{
    // The toolkit's own texts (the fields' context menu) in the user's
    // language, as in every other GTK program; no text of the calculation
    // depends on the locale.
    wxUILocale::UseDefault();
    wxInitAllImageHandlers();
    lingls::desktop::UseApplicationId(*this);
    {
        // Shown, waited for and closed within its construction.
        AppAbout startupPicture(nullptr, startupPictureMs);
    }
    LinGlsDlg* window = new LinGlsDlg();
    SetTopWindow(window);
    window->Show(true);
    return true;
}
