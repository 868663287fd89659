/*
 * Runs the same audio tests under two SDL driver names, so that behaviour with a working device
 * and with none is held to the same expectations. The fixture opens the device for the driver
 * under test and closes it afterwards, which lets the next driver start afresh.
 */
#include "engine/audio/Audio.h"

#include "engine/resources/Resources.h"
#include "shell/TempFolder.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Lumo
{
namespace
{

/// By the name of SDL's audio driver: one that takes sound, and one that does not exist.
class AudioTest : public EngineTest, public testing::WithParamInterface<std::string>, public Tracked
{
public:
    ~AudioTest() override { Audio::CloseDevice(); }

protected:
    AudioTest()
    {
        // SDL reads this variable when its audio starts, so it has to be set before the device is
        // opened.
        setenv("SDL_AUDIODRIVER", GetParam().c_str(), true);
        Audio::OpenDevice();
    }
};

TEST_P(AudioTest, ReportsWhatIsHeard)
{
    std::vector<std::string> heard;
    Audio::OnPlayed().Subscribe(*this, [&](const std::string& name) { heard.push_back(name); });
    Audio::PlayMusic("Musics/bg_maintheme");
    Audio::PlaySound("Sounds/win");
    Audio::SetSoundsMuted(true);
    Audio::PlaySound("Sounds/failed");
    // The muted sound is not reported, and the list is the same with or without a device.
    EXPECT_THAT(heard, testing::ElementsAre("Musics/bg_maintheme", "Sounds/win"));
    EXPECT_EQ(LogCount("sound \""), 0);
}

TEST_P(AudioTest, MissingAndBrokenClipsAreLoggedOnce)
{
    const TempFolder sounds;
    sounds.Write("torn.ogg", "rubbish");
    sounds.Write("torn_tune.ogg", "rubbish");
    Resources::Mount("Sounds/", sounds.Path());
    for (int i = 0; i < 2; ++i)
    {
        Audio::PlaySound("Sounds/absent");
        Audio::PlaySound("Sounds/torn");
        Audio::PlayMusic("Sounds/torn_tune");
        RunFrames();
    }
    EXPECT_EQ(LogCount("Sounds/absent"), 1);
    // The text also matches "Sounds/torn_tune", so a working device gives two lines, one for each
    // broken clip. Without a device neither clip is reported as broken.
    EXPECT_EQ(LogCount("Sounds/torn"), GetParam() == "dummy" ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioTest, testing::Values("dummy", "none"));

} // namespace
} // namespace Lumo
