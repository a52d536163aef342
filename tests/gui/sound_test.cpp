// The system sounds: the theme's event names, the replaceable player, and
// the system player on a machine without a sound device.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "sound.h"

namespace {

TEST(Sound, ThemeEventNames)
{
    EXPECT_STREQ(lingls::desktop::SoundEventId(lingls::Sound::Error), "dialog-error");
    EXPECT_STREQ(lingls::desktop::SoundEventId(lingls::Sound::Information), "dialog-information");
}

TEST(Sound, TheReplacedPlayerGetsEverySoundInOrder)
{
    std::vector<lingls::Sound> played;
    const lingls::desktop::SoundPlayer previous =
        lingls::desktop::SetSoundPlayer([&played](lingls::Sound sound) { played.push_back(sound); });
    lingls::desktop::PlaySystemSound(lingls::Sound::Information);
    lingls::desktop::PlaySystemSound(lingls::Sound::Error);
    lingls::desktop::PlaySystemSound(lingls::Sound::Error);
    lingls::desktop::SetSoundPlayer(previous);
    EXPECT_EQ(played, (std::vector<lingls::Sound>{lingls::Sound::Information, lingls::Sound::Error,
                                                  lingls::Sound::Error}));
}

// The virtual X server has no sound device: the theme sound cannot play,
// the bell stands in, and nothing is reported.  A player that waited for
// the sound (or for a sound server that is not there) would hold up the
// window; half a second leaves room for a loaded machine.
TEST(Sound, SystemPlayerReturnsAtOnceWithoutASoundDevice)
{
    using Clock = std::chrono::steady_clock;
    for (const lingls::Sound sound : {lingls::Sound::Error, lingls::Sound::Information, lingls::Sound::Error}) {
        const Clock::time_point start = Clock::now();
        lingls::desktop::PlayThemeSound(sound);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        std::printf("[ figures  ] %s sound played in %.1f ms\n", lingls::desktop::SoundEventId(sound), ms);
        EXPECT_LT(ms, 500.0) << lingls::desktop::SoundEventId(sound);
    }
}

}  // namespace
