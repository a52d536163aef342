// The process entry: opens the display, then hands over to the toolkit,
// which creates the application object and calls its OnInit.
#include <wx/app.h>

#include "display.h"
#include "lin_gls_app.h"

#ifdef __WXGTK__
wxIMPLEMENT_APP_NO_MAIN(wxDigitalDemoApp);

int main(int argc, char** argv)
{
    wxDISABLE_DEBUG_SUPPORT();
    if (!lingls::desktop::OpenDisplay(argc, argv)) return lingls::desktop::noDisplayStatus;
    return wxEntry(argc, argv);
}
#else
wxIMPLEMENT_APP(wxDigitalDemoApp);
#endif
