#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Plays the WAV resources, named by path such as "sound/sfx_PopupOpen". Until it is opened, and on a machine with
/// no audio device, it is silent but otherwise behaves the same.
namespace Audio {

/// Each channel has a volume of its own under the master volume.
enum class Channel {
    /// Plays one clip at a time: a new one replaces the old. It streams from the clip's file as it plays.
    Music,
    Effect,
    Interface,
};

/// One play of a clip. Cheap to copy; it does nothing once the play has ended.
class Handle {
public:
    Handle() = default;
    explicit Handle(uint64_t id) : m_Id(id) {}

    /// False for a handle that never stood for a play.
    explicit operator bool() const { return m_Id != 0; }
    /// In silence a loop lasts until it is stopped, and anything else ends at once.
    bool IsPlaying() const;
    void Stop() const;
    void SetVolume(float volume) const;

private:
    uint64_t m_Id = 0;
};

/// Takes the audio device, if there is one.
void Open();
/// Stops everything, forgets the clips and gives the device back.
void Close();
/// Holds every play where it is, as when the game loses focus.
void SetPaused(bool paused);

/// Reads a clip ahead of its first play, but for a tune, which streams. A missing one is logged as a fault and gives
/// false.
bool Preload(std::string_view path);
/// A missing clip is logged as a fault and gives an empty handle.
Handle Play(Channel channel, std::string_view path, float volume = 1, bool loop = false);

/// Volumes run from 0 to 1, start at 1, and apply at once to what is playing.
float MasterVolume();
void SetMasterVolume(float volume);
float Volume(Channel channel);
void SetVolume(Channel channel, float volume);

/// How many plays of the clip are going on.
int PlayingCount(std::string_view path);

/// The paths of the latest plays since the last call, oldest first.
std::vector<std::string> TakeHistory();

}  // namespace Audio
