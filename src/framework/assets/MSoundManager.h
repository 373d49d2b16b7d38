#pragma once

#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

/// Plays the clips under "sound/" by id, and keeps the player's volumes in the preferences. The component, in the
/// first scene, restores those volumes. To change one without storing it, use Audio::SetVolume.
class MSoundManager : public Component {
public:
    /// These two read clips ahead of their first play.
    static void AddSoundDemoAudioData(std::string_view strID);
    static void AddAllSoundDemoAudioData();
    /// Lets a new id stand for the clip at any resource path. An id that is known already stays as it is.
    static void AddSoundDemoAudioData(std::string_view strID, std::string dataAudioClip);

    static void PlaySound(std::string_view strID, float vol);
    static void PlaySound(std::string_view strID, bool loop);
    /// Plays nothing while the last play of that id lasts.
    static void PlaySoundDontAdd(std::string_view strID, float vol);
    /// Loops, in place of the music before it.
    static void PlayMusic(std::string_view strID, float vol);
    static void PlayUISound(std::string_view strID, float vol, bool loop = false);
    /// Stops the last play of that id only, and forgets the id.
    static void StopSound(std::string_view strID);

    // These set a volume and store it.
    static void GlobalVolumeChanged(float value);
    static void GlobalMusicVolumeChanged(float value);
    static void GlobalSoundVolumeChanged(float value);
    static void SwitchBGM(float value) { GlobalMusicVolumeChanged(value); }
    static void SwitchSound(float value) { GlobalSoundVolumeChanged(value); }
    static void StopAllSound() { SetAllVolumes(0); }
    static void OpenAllSound() { SetAllVolumes(1); }

    static float StoredMusicVolume();
    static float StoredSoundVolume();
    /// Whether the stored volume is exactly 1.
    static bool isAllVolumeOn();
    static bool isAlMusicVolumeOn();
    /// Mute the music and bring it back without storing that, only while isAlMusicVolumeOn.
    static void StopMusic();
    static void OpenMusic();

    void Awake() override;

private:
    static void SetAllVolumes(float value);
};
