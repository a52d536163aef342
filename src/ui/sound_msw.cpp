#include <windows.h>

#include "sound.h"

namespace lingls::desktop {

void PlayThemeSound(lingls::Sound sound)
{
    // The sounds of the user's sound scheme ("Critical Stop", "Asterisk");
    // MessageBeep plays them asynchronously and falls back to the standard
    // beep by itself.
    MessageBeep(sound == lingls::Sound::Error ? MB_ICONERROR : MB_ICONINFORMATION);
}

}  // namespace lingls::desktop
