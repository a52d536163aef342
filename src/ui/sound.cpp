/*
 * Sends a sound to one replaceable player and, while that player is empty, to the system's own.
 */
#include "sound.h"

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
    // The exchange hands the old player back, so a caller can restore it later.
    return std::exchange(CurrentPlayer(), std::move(player));
}

}  // namespace lingls::desktop
