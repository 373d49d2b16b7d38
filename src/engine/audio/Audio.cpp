#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticReset.h"

namespace Audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kTrackCount = 32;
constexpr int kNoTrack = -1;
/// The one stream that music plays on, beside the tracks of the decoded clips.
constexpr int kMusicTrack = kTrackCount;
constexpr size_t kHistoryLength = 64;
/// A clip of more than this many bytes, some 20 seconds, is not decoded ahead of its first play: it is a tune, which
/// streams from its file as music plays, and decoded whole each of the worlds' tunes would hold some 10 MB.
constexpr std::uintmax_t kTuneFrom = 2 << 20;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
/// Empty while there is no device.
using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using Music = std::unique_ptr<Mix_Music, MusicDeleter>;

struct Clip {
    std::filesystem::path file;
    /// Decoded whole; empty for a tune until it plays as an effect, and while there is no device.
    Chunk chunk;
};

struct Voice {
    uint64_t id;
    std::string path;
    Channel channel;
    float volume;
    bool loop;
    /// The mixer's track, or kNoTrack in silence.
    int track;

    bool HasEnded() const {
        if (track == kNoTrack) return !loop;
        return track == kMusicTrack ? !Mix_PlayingMusic() : !Mix_Playing(track);
    }
};

struct Mixer {
    bool isOpen = false;
    bool isPaused = false;
    float masterVolume = 1;
    std::array<float, 3> channelVolumes{1, 1, 1};
    std::map<std::string, Clip, std::less<>> clips;
    /// What the music stream reads from.
    Music music;
    std::vector<Voice> voices;
    std::vector<std::string> history;
};

Mixer mixer;
uint64_t lastVoiceId = 0;

const StaticReset kReset([] {
    Close();
    mixer = {};
});

Voice* FindVoice(uint64_t id) {
    const auto found = std::find_if(mixer.voices.begin(), mixer.voices.end(),
                                    [id](const Voice& voice) { return voice.id == id && !voice.HasEnded(); });
    return found == mixer.voices.end() ? nullptr : &*found;
}

template <class Predicate>
void StopVoices(Predicate shouldStop) {
    std::erase_if(mixer.voices, [&](const Voice& voice) {
        if (!shouldStop(voice)) return false;
        if (voice.track == kMusicTrack) Mix_HaltMusic();
        if (voice.track != kNoTrack && voice.track != kMusicTrack) Mix_HaltChannel(voice.track);
        return true;
    });
}

void ApplyVolume(const Voice& voice) {
    if (voice.track == kNoTrack) return;
    const int volume = Truncate(MIX_MAX_VOLUME * mixer.masterVolume * Volume(voice.channel) * voice.volume);
    voice.track == kMusicTrack ? Mix_VolumeMusic(volume) : Mix_Volume(voice.track, volume);
}

void ApplyVolumes() {
    for (const Voice& voice : mixer.voices) ApplyVolume(voice);
}

/// When every track is busy, the oldest play that would end by itself gives way.
int TakeTrack() {
    if (mixer.voices.size() >= kTrackCount) {
        const auto oldest =
            std::find_if(mixer.voices.begin(), mixer.voices.end(), [](const Voice& voice) { return !voice.loop; });
        if (oldest != mixer.voices.end()) Handle(oldest->id).Stop();
    }
    for (int track = 0; track < kTrackCount; ++track) {
        const auto uses = [track](const Voice& voice) { return voice.track == track; };
        if (std::none_of(mixer.voices.begin(), mixer.voices.end(), uses)) return track;
    }
    return kNoTrack;
}

void Remember(std::string_view path) {
    if (mixer.history.size() == kHistoryLength) mixer.history.erase(mixer.history.begin());
    mixer.history.emplace_back(path);
}

/// Starts the voice on its track: music streams from its file, and any other clip plays decoded, a tune that plays
/// as an effect being decoded first. False where it cannot start.
bool Start(const Voice& voice) {
    Clip& clip = mixer.clips.find(voice.path)->second;
    if (voice.track == kMusicTrack) {
        mixer.music.reset(Mix_LoadMUS(clip.file.c_str()));
        if (!mixer.music || Mix_PlayMusic(mixer.music.get(), voice.loop ? -1 : 1) != 0) {
            Log::Fault("{}: {}", clip.file.string(), Mix_GetError());
            return false;
        }
        if (mixer.isPaused) Mix_PauseMusic();
        return true;
    }
    if (!clip.chunk) clip.chunk.reset(Mix_LoadWAV(clip.file.c_str()));
    if (!clip.chunk) {
        Log::Fault("{}: {}", clip.file.string(), Mix_GetError());
        return false;
    }
    Mix_PlayChannel(voice.track, clip.chunk.get(), voice.loop ? -1 : 0);
    if (mixer.isPaused) Mix_Pause(voice.track);
    return true;
}

}  // namespace

bool Handle::IsPlaying() const { return FindVoice(m_Id) != nullptr; }

void Handle::Stop() const {
    StopVoices([this](const Voice& voice) { return voice.id == m_Id; });
}

void Handle::SetVolume(float volume) const {
    if (Voice* voice = FindVoice(m_Id)) {
        voice->volume = Clamp01(volume);
        ApplyVolume(*voice);
    }
}

void Open() {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("No sound: {}", SDL_GetError());
        return;
    }
    // Exactly the format of our files, whatever the device prefers, so that loading converts and enlarges nothing.
    if (Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, 1, kBufferSamples, nullptr, 0) != 0) {
        Log::Info("No sound: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kTrackCount);
    mixer.isOpen = true;
}

void Close() {
    StopVoices([](const Voice&) { return true; });
    mixer.clips.clear();
    mixer.music.reset();
    if (!std::exchange(mixer.isOpen, false)) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SetPaused(bool paused) {
    mixer.isPaused = paused;
    if (!mixer.isOpen) return;
    constexpr int kAllTracks = -1;
    paused ? Mix_Pause(kAllTracks) : Mix_Resume(kAllTracks);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

bool Preload(std::string_view path) {
    if (mixer.clips.contains(path)) return true;
    const auto file = Resources::Locate(path, ".wav");
    if (!file) {
        Log::Fault("There is no sound '{}'", path);
        return false;
    }
    std::error_code error;
    const bool isTune = std::filesystem::file_size(*file, error) > kTuneFrom && !error;
    Clip clip{*file, mixer.isOpen && !isTune ? Chunk(Mix_LoadWAV(file->c_str())) : nullptr};
    if (mixer.isOpen && !isTune && !clip.chunk) {
        Log::Fault("{}: {}", file->string(), Mix_GetError());
        return false;
    }
    mixer.clips.emplace(path, std::move(clip));
    return true;
}

Handle Play(Channel channel, std::string_view path, float volume, bool loop) {
    if (!Preload(path)) return {};
    Remember(path);
    StopVoices([channel](const Voice& voice) {
        return voice.HasEnded() || (channel == Channel::Music && voice.channel == Channel::Music);
    });

    Voice voice{++lastVoiceId, std::string(path), channel, Clamp01(volume), loop, kNoTrack};
    if (mixer.isOpen) voice.track = channel == Channel::Music ? kMusicTrack : TakeTrack();
    ApplyVolume(voice);
    if (voice.track != kNoTrack && !Start(voice)) voice.track = kNoTrack;
    mixer.voices.push_back(voice);
    return Handle(voice.id);
}

float MasterVolume() { return mixer.masterVolume; }

void SetMasterVolume(float volume) {
    mixer.masterVolume = Clamp01(volume);
    ApplyVolumes();
}

float Volume(Channel channel) { return mixer.channelVolumes[static_cast<size_t>(channel)]; }

void SetVolume(Channel channel, float volume) {
    mixer.channelVolumes[static_cast<size_t>(channel)] = Clamp01(volume);
    ApplyVolumes();
}

int PlayingCount(std::string_view path) {
    return static_cast<int>(std::count_if(mixer.voices.begin(), mixer.voices.end(), [path](const Voice& voice) {
        return voice.path == path && !voice.HasEnded();
    }));
}

std::vector<std::string> TakeHistory() { return std::exchange(mixer.history, {}); }

}  // namespace Audio
