#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/FrameworkFixture.h"
#include "framework/assets/MSoundManager.h"

namespace {

using Audio::Channel;

class SoundTest : public FrameworkFixture {
protected:
    static void OpenDevice(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio::Open();
    }
};

TEST_F(SoundTest, VolumesStartAtOneAndComeBackAsTheyWereStored) {
    Preferences::SetFloat("GlobalSound", 0);
    Node::Create("Sound")->Add<MSoundManager>();
    EXPECT_EQ(Audio::Volume(Channel::Effect), 0);
    EXPECT_EQ(Preferences::GetFloat("GlobalBGM"), 1);
    MSoundManager::StopMusic();
    EXPECT_EQ(Audio::Volume(Channel::Music), 0);
    EXPECT_EQ(Preferences::GetFloat("GlobalBGM"), 1);
    MSoundManager::GlobalMusicVolumeChanged(0);
    MSoundManager::OpenMusic();
    EXPECT_EQ(Audio::Volume(Channel::Music), 0) << "music that the player switched off stays off";
}

TEST_F(SoundTest, AnEffectThatMustNotStackWaitsForItsLastPlay) {
    OpenDevice("dummy");
    Audio::SetPaused(true);
    MSoundManager::PlaySoundDontAdd("sfx_PopupOpen", 1);
    MSoundManager::PlaySoundDontAdd("sfx_PopupOpen", 1);
    EXPECT_EQ(Audio::TakeHistory().size(), 1u);
    MSoundManager::StopSound("sfx_PopupOpen");
    MSoundManager::PlaySoundDontAdd("sfx_PopupOpen", 1);
    EXPECT_THAT(Audio::TakeHistory(), testing::ElementsAre("sound/sfx_PopupOpen"));
}

TEST_F(SoundTest, AnIdKeepsTheFirstClipThatItWasGiven) {
    MSoundManager::AddSoundDemoAudioData("chime", "sound/sfx_PopupOpen");
    MSoundManager::AddSoundDemoAudioData("chime", "sound/bgm_0_Main");
    MSoundManager::PlaySound("chime", 1.0f);
    EXPECT_THAT(Audio::TakeHistory(), testing::ElementsAre("sound/sfx_PopupOpen"));
}

TEST_F(SoundTest, NewMusicReplacesTheOldAndOutlastsAFloodOfEffectsWithOrWithoutADevice) {
    for (const char* driver : {"dummy", "no-such-driver"}) {
        OpenDevice(driver);
        const Audio::Handle first = Audio::Play(Channel::Music, "sound/bgm_0_Main", 1, true);
        const Audio::Handle second = Audio::Play(Channel::Music, "sound/bgm_1_Main", 1, true);
        for (int i = 0; i < 100; ++i) Audio::Play(Channel::Effect, "sound/sfx_PopupOpen");
        EXPECT_FALSE(first.IsPlaying());
        EXPECT_TRUE(second.IsPlaying());
        EXPECT_FALSE(Audio::Play(Channel::Effect, "sound/nothing"));
        EXPECT_EQ(Log::TakeFaults().size(), 1u);
    }
}

}  // namespace
