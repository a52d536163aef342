// The two short system sounds of a run: the error sound and the information
// sound.  They come from the desktop's sound theme through libcanberra; where
// that fails, the toolkit's bell stands in.  On Windows they are the sound
// scheme's, through MessageBeep.  Playing never blocks and never
// reports anything, also when the machine has no sound device.
#pragma once

#include <functional>

#include "calc/run_host.h"

namespace lingls::desktop {

using SoundPlayer = std::function<void(lingls::Sound)>;

// Plays one sound through the current player.
void PlaySystemSound(lingls::Sound sound);

// Replaces the player (the tests record the sounds with it); an empty
// player brings back the system one.  Returns the previous player.
SoundPlayer SetSoundPlayer(SoundPlayer player);

// The system player itself: libcanberra, or the bell (sound_canberra.cpp);
// MessageBeep on Windows (sound_msw.cpp).
void PlayThemeSound(lingls::Sound sound);

// The sound theme's event name of a sound.
const char* SoundEventId(lingls::Sound sound);

}  // namespace lingls::desktop
