#include <canberra-gtk.h>
#include <wx/utils.h>

#include "sound.h"

namespace lingls::desktop {

void PlayThemeSound(lingls::Sound sound)
{
    // ca_gtk_context_get() belongs to the default screen and is owned by
    // libcanberra; ca_context_play only queues the sound and returns.
    ca_context* context = ca_gtk_context_get();
    int result = CA_ERROR_INVALID;
    if (context != nullptr) {
        const char* description = sound == lingls::Sound::Error ? "Fehler" : "Information";
        result = ca_context_play(context, 0,
                                 CA_PROP_EVENT_ID, SoundEventId(sound),
                                 CA_PROP_EVENT_DESCRIPTION, description,
                                 nullptr);
    }
    if (result != CA_SUCCESS) wxBell();
}

}  // namespace lingls::desktop
