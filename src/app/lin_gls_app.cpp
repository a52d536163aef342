#include "lin_gls_app.h"

#include <wx/image.h>

#include "app_about.h"
#include "lin_gls_dlg.h"

bool wxDigitalDemoApp::OnInit()
{
    wxInitAllImageHandlers();
    {
        // Shown, waited for and closed within its construction.
        AppAbout startupPicture(nullptr, startupPictureMs);
    }
    LinGlsDlg* window = new LinGlsDlg();
    SetTopWindow(window);
    window->Show(true);
    return true;
}
