/*
 * Maps ids to clip paths and to the handle of each id's last play, in one table that all the
 * static methods share. A play goes through PlayAndRemember, which makes the entry if the id is
 * new and stores the handle that StopSound and PlaySoundDontAdd read later. Volumes take a
 * separate path: the setters change the audio channel and write the preference together, and Awake
 * sends the stored values through those same setters.
 */
#include "framework/assets/MSoundManager.h"

#include <map>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/StaticReset.h"
#include "engine/storage/Preferences.h"

REGISTER_COMPONENT(MSoundManager);

namespace {

using Audio::Channel;

constexpr std::string_view kMasterKey = "GlobalVolume";
constexpr std::string_view kMusicKey = "GlobalBGM";
constexpr std::string_view kSoundKey = "GlobalSound";
constexpr float kFullVolume = 1;

struct SoundDemoAudioData {
    /// The clip's resource path.
    std::string audioclip;
    /// Its last play.
    Audio::Handle audio;
};

std::map<std::string, SoundDemoAudioData, std::less<>> soundDemoAudioDatas;
// The table outlives any one component, so it needs its own reset.
const StaticReset kReset([] { soundDemoAudioDatas.clear(); });

std::string PathOf(std::string_view id) { return "sound/" + std::string(id); }

SoundDemoAudioData& SoundOf(std::string_view id) {
    // try_emplace leaves a known id alone, so a path that was given to AddSoundDemoAudioData wins
    // over the default one.
    return soundDemoAudioDatas.try_emplace(std::string(id), SoundDemoAudioData{PathOf(id)}).first->second;
}

void PlayAndRemember(Channel channel, std::string_view id, float volume, bool loop) {
    SoundDemoAudioData& sound = SoundOf(id);
    // The new handle replaces that of the id's previous play, which StopSound can then no longer
    // reach.
    sound.audio = Audio::Play(channel, sound.audioclip, volume, loop);
}

}  // namespace

void MSoundManager::AddSoundDemoAudioData(std::string_view strID) { AddSoundDemoAudioData(strID, PathOf(strID)); }

void MSoundManager::AddSoundDemoAudioData(std::string_view strID, std::string dataAudioClip) {
    const auto [sound, isNew] = soundDemoAudioDatas.emplace(strID, SoundDemoAudioData{std::move(dataAudioClip)});
    // Only a new id is preloaded; adding a known one again costs just the lookup.
    if (isNew) Audio::Preload(sound->second.audioclip);
}

void MSoundManager::AddAllSoundDemoAudioData() {
    for (const std::string& id : Resources::List("sound", ".wav")) AddSoundDemoAudioData(id);
}

void MSoundManager::PlaySound(std::string_view strID, float vol) {
    PlayAndRemember(Channel::Effect, strID, vol, false);
}

void MSoundManager::PlaySound(std::string_view strID, bool loop) {
    PlayAndRemember(Channel::Effect, strID, kFullVolume, loop);
}

void MSoundManager::PlaySoundDontAdd(std::string_view strID, float vol) {
    // SoundOf makes the entry for an unknown id, whose blank handle then counts as not playing.
    if (!SoundOf(strID).audio.IsPlaying()) PlaySound(strID, vol);
}

void MSoundManager::PlayMusic(std::string_view strID, float vol) { PlayAndRemember(Channel::Music, strID, vol, true); }

void MSoundManager::PlayUISound(std::string_view strID, float vol, bool loop) {
    PlayAndRemember(Channel::Interface, strID, vol, loop);
}

void MSoundManager::StopSound(std::string_view strID) {
    const auto sound = soundDemoAudioDatas.find(strID);
    // An id that was added but not yet played has no handle, and keeps its entry.
    if (sound == soundDemoAudioDatas.end() || !sound->second.audio) return;
    sound->second.audio.Stop();
    // Erasing also drops a path of the id's own: its next play looks under "sound/" unless it is
    // added again.
    soundDemoAudioDatas.erase(sound);
}

void MSoundManager::GlobalVolumeChanged(float value) {
    Audio::SetMasterVolume(value);
    Preferences::SetFloat(kMasterKey, value);
}

void MSoundManager::GlobalMusicVolumeChanged(float value) {
    Audio::SetVolume(Channel::Music, value);
    Preferences::SetFloat(kMusicKey, value);
}

void MSoundManager::GlobalSoundVolumeChanged(float value) {
    Audio::SetVolume(Channel::Effect, value);
    Preferences::SetFloat(kSoundKey, value);
}

float MSoundManager::StoredMusicVolume() { return Preferences::GetFloat(kMusicKey, kFullVolume); }

float MSoundManager::StoredSoundVolume() { return Preferences::GetFloat(kSoundKey, kFullVolume); }

// Reads the preference and not the channel, so a volume set through Audio::SetVolume alone doesn't
// show here.
bool MSoundManager::isAllVolumeOn() { return Preferences::GetFloat(kMasterKey) == kFullVolume; }

bool MSoundManager::isAlMusicVolumeOn() { return Preferences::GetFloat(kMusicKey) == kFullVolume; }

void MSoundManager::StopMusic() {
    // The stored volume stays 1 while the music is muted, which is how OpenMusic still passes the
    // same test. With 0.5 stored, both methods do nothing.
    if (isAlMusicVolumeOn()) Audio::SetVolume(Channel::Music, 0);
}

void MSoundManager::OpenMusic() {
    if (isAlMusicVolumeOn()) Audio::SetVolume(Channel::Music, kFullVolume);
}

void MSoundManager::Awake() {
    // Writes back what it reads, so after a first run the three keys hold 1. The two "is...On"
    // tests pass no default of their own and rely on that.
    GlobalVolumeChanged(Preferences::GetFloat(kMasterKey, kFullVolume));
    GlobalMusicVolumeChanged(StoredMusicVolume());
    GlobalSoundVolumeChanged(StoredSoundVolume());
    AddSoundDemoAudioData("sfx_TimeMachineActive");
}

void MSoundManager::SetAllVolumes(float value) {
    GlobalVolumeChanged(value);
    GlobalMusicVolumeChanged(value);
    GlobalSoundVolumeChanged(value);
}
