/*
 * Drives the sound manager and the audio layer below it, and checks volumes, handles and the
 * history of what was played. Some tests open a device through an SDL driver chosen by name, so no
 * real sound card is needed. Stored preferences feed the volumes when the manager is added, which
 * is why they are written first. TakeHistory and TakeFaults hand over what has gathered since the
 * last call, so the order of those calls matters.
 */
#include <SDL_mixer.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/FrameworkFixture.h"
#include "framework/assets/MSoundManager.h"

namespace {

using Audio::Channel;

class SoundTest : public FrameworkFixture {
protected:
    // SDL reads the variable when its audio starts, so it must be set before Open. It belongs to
    // the whole process and stays set after the test.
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
    // StopMusic silences the channel but leaves the stored volume at 1. OpenMusic goes by that
    // stored volume, so a player's 0 stays 0.
    MSoundManager::StopMusic();
    EXPECT_EQ(Audio::Volume(Channel::Music), 0);
    EXPECT_EQ(Preferences::GetFloat("GlobalBGM"), 1);
    MSoundManager::GlobalMusicVolumeChanged(0);
    MSoundManager::OpenMusic();
    EXPECT_EQ(Audio::Volume(Channel::Music), 0) << "music that the player switched off stays off";
}

TEST_F(SoundTest, AnEffectThatMustNotStackWaitsForItsLastPlay) {
    OpenDevice("dummy");
    // While paused the first effect cannot finish, so the second call surely meets one that is
    // still playing.
    Audio::SetPaused(true);
    MSoundManager::PlaySoundDontAdd("sfx_PopupOpen", 1);
    MSoundManager::PlaySoundDontAdd("sfx_PopupOpen", 1);
    EXPECT_EQ(Audio::TakeHistory().size(), 1u);
    // Stopping the effect frees its name, and the next play is accepted again.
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
    // The second driver does not exist, so SDL cannot open it. Handles must behave the same
    // without a device.
    for (const char* driver : {"dummy", "no-such-driver"}) {
        OpenDevice(driver);
        const Audio::Handle first = Audio::Play(Channel::Music, "sound/bgm_0_Main", 1, true);
        const Audio::Handle second = Audio::Play(Channel::Music, "sound/bgm_1_Main", 1, true);
        // The flood is there to use up effect tracks; it must not push out the music.
        for (int i = 0; i < 100; ++i) Audio::Play(Channel::Effect, "sound/sfx_PopupOpen");
        EXPECT_FALSE(first.IsPlaying());
        EXPECT_TRUE(second.IsPlaying());
        EXPECT_FALSE(Audio::Play(Channel::Effect, "sound/nothing"));
        // The one fault is the missing clip. In the second round this also shows that a missing
        // device is not logged as a fault.
        EXPECT_EQ(Log::TakeFaults().size(), 1u);
    }
}

// Music streams from its file, so its volume and its pause are the stream's and not a track's.
TEST_F(SoundTest, MusicStreamsAndFollowsTheVolumesAndThePause) {
    OpenDevice("dummy");
    MSoundManager::AddAllSoundDemoAudioData();
    Audio::SetVolume(Channel::Music, 0.5f);
    const Audio::Handle music = Audio::Play(Channel::Music, "sound/bgm_0_Main", 0.5f, true);
    ASSERT_TRUE(music.IsPlaying());
    EXPECT_TRUE(Mix_PlayingMusic());
    // Passing -1 only asks for the volume. The channel's 0.5 times the clip's 0.5 leaves a quarter
    // of the maximum.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    Audio::SetMasterVolume(0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    Audio::SetPaused(true);
    EXPECT_TRUE(Mix_PausedMusic());
    Audio::SetPaused(false);
    EXPECT_FALSE(Mix_PausedMusic());
    music.Stop();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_TRUE(Log::TakeFaults().empty());
}

}  // namespace
