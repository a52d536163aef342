#include "lin_gls_app.h"

#include <wx/image.h>
#include <wx/uilocale.h>

#include <cstdlib>

#include "app_about.h"
#include "app_icon.h"
#include "lin_gls_dlg.h"

namespace {

#ifdef __WXGTK__
// The program draws nothing with OpenGL, but GTK looks for it on every
// start (it loads the OpenGL driver to choose its visuals), which costs
// tens of milliseconds and, with Mesa's software driver, about 50 MB.
// GTK reads this variable once, when the toolkit starts; set here, during
// static initialisation, it is in place before that.  A value the user has
// set stays.
const bool openGlProbingSwitchedOff = std::getenv("GDK_GL") == nullptr && setenv("GDK_GL", "disable", 0) == 0;
#endif

}  // namespace

bool wxDigitalDemoApp::OnInit()
{
    // The toolkit's own texts (the fields' context menu) in the user's
    // language, as in every other GTK program; no text of the calculation
    // depends on the locale.
    wxUILocale::UseDefault();
#ifdef __WXGTK__
    // GTK has read it; programs started from here (the web browser of the
    // About box's link) must not inherit it.
    if (openGlProbingSwitchedOff) unsetenv("GDK_GL");
#endif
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
