#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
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
constexpr size_t kHistoryLength = 64;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
/// Empty while there is no device.
using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

struct Voice {
    uint64_t id;
    std::string path;
    Channel channel;
    float volume;
    bool loop;
    /// The mixer's track, or kNoTrack in silence.
    int track;

    bool HasEnded() const { return track == kNoTrack ? !loop : !Mix_Playing(track); }
};

struct Mixer {
    bool isOpen = false;
    bool isPaused = false;
    float masterVolume = 1;
    std::array<float, 3> channelVolumes{1, 1, 1};
    std::map<std::string, Chunk, std::less<>> clips;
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
        if (voice.track != kNoTrack) Mix_HaltChannel(voice.track);
        return true;
    });
}

void ApplyVolume(const Voice& voice) {
    if (voice.track == kNoTrack) return;
    Mix_Volume(voice.track, Truncate(MIX_MAX_VOLUME * mixer.masterVolume * Volume(voice.channel) * voice.volume));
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
    if (!std::exchange(mixer.isOpen, false)) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SetPaused(bool paused) {
    mixer.isPaused = paused;
    if (!mixer.isOpen) return;
    constexpr int kAllTracks = -1;
    paused ? Mix_Pause(kAllTracks) : Mix_Resume(kAllTracks);
}

bool Preload(std::string_view path) {
    if (mixer.clips.contains(path)) return true;
    const auto file = Resources::Locate(path, ".wav");
    if (!file) {
        Log::Fault("There is no sound '{}'", path);
        return false;
    }
    Chunk chunk(mixer.isOpen ? Mix_LoadWAV(file->c_str()) : nullptr);
    if (mixer.isOpen && !chunk) {
        Log::Fault("{}: {}", file->string(), Mix_GetError());
        return false;
    }
    mixer.clips.emplace(path, std::move(chunk));
    return true;
}

Handle Play(Channel channel, std::string_view path, float volume, bool loop) {
    if (!Preload(path)) return {};
    Remember(path);
    StopVoices([channel](const Voice& voice) {
        return voice.HasEnded() || (channel == Channel::Music && voice.channel == Channel::Music);
    });

    const Voice voice{
        ++lastVoiceId, std::string(path), channel, Clamp01(volume), loop, mixer.isOpen ? TakeTrack() : kNoTrack};
    if (voice.track != kNoTrack) {
        ApplyVolume(voice);
        Mix_PlayChannel(voice.track, mixer.clips.find(path)->second.get(), loop ? -1 : 0);
        if (mixer.isPaused) Mix_Pause(voice.track);
    }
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
