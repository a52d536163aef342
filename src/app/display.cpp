#include "display.h"

#include <gtk/gtk.h>

#include <cstdio>

namespace lingls::desktop {

bool OpenDisplay(int& argc, char**& argv)
{
    // As the toolkit starts GTK: the locale is the toolkit's to set, later.
    gtk_disable_setlocale();
    // Once GTK runs, the toolkit's own start finds it running.
    if (gtk_init_check(&argc, &argv)) return true;
    std::fputs("lingls: keine grafische Anzeige erreichbar (ist DISPLAY oder WAYLAND_DISPLAY gesetzt?)\n", stderr);
    return false;
}

}  // namespace lingls::desktop
