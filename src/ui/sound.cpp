#include "sound.h"

#include <canberra-gtk.h>
#include <wx/utils.h>

#include <utility>

namespace lingls::desktop {

namespace {

SoundPlayer& CurrentPlayer()
{
    static SoundPlayer player;
    return player;
}

}  // namespace

const char* SoundEventId(lingls::Sound sound)
{
    return sound == lingls::Sound::Error ? "dialog-error" : "dialog-information";
}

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

void PlaySystemSound(lingls::Sound sound)
{
    const SoundPlayer& player = CurrentPlayer();
    if (player)
        player(sound);
    else
        PlayThemeSound(sound);
}

SoundPlayer SetSoundPlayer(SoundPlayer player)
{
    return std::exchange(CurrentPlayer(), std::move(player));
}

}  // namespace lingls::desktop
