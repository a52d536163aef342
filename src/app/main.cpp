// The process entry: hands over to the toolkit, which creates the
// application object and calls its OnInit.
#include "lin_gls_app.h"

wxIMPLEMENT_APP(wxDigitalDemoApp);
