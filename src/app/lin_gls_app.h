// The application object: shows the start-up picture, then the main window.
#pragma once

#include <wx/app.h>

#include "calc/limits.h"

class wxDigitalDemoApp : public wxApp {
public:
    // The program's only start-up hook.  The base class's OnInit, and with
    // it every look at the command line, is never called: arguments change
    // nothing.
    bool OnInit() override;
};

// How long the start-up picture stays when nobody closes it.
using lingls::startupPictureMs;
