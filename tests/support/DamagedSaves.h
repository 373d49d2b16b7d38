#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "support/TempFolder.h"

/// A saved game that has been played in three worlds, and the trial of starting the whole game on damaged copies of it.
class DamagedSaves {
public:
    enum class Damage { Truncated, Emptied, Mistyped, TooHigh, TooLow, Zeroed, Scrambled, Sprinkled };
    static constexpr std::array<std::string_view, 8> kDamageNames{"truncated", "emptied", "mistyped",  "too_high",
                                                                  "too_low",   "zeroed",  "scrambled", "sprinkled"};

    /// Plays that many random actions in each world first, so that there is something in the lists.
    explicit DamagedSaves(int actionsInEachWorld);

    const std::vector<std::string>& Keys() const { return m_Keys; }

    /// Damages the keys in a copy. The first three kinds spoil a value as a whole, the next four each value inside its
    /// JSON, and the last a few of those, in ways that the seed picks. Then starts the game, opens its main panels in
    /// the worlds that the keys concern, plays a little and starts again. Throws std::runtime_error when any of that
    /// goes wrong, when the log does not name a section that was cut short, or when what another key holds is lost.
    void Try(const std::vector<std::string>& keys, Damage damage, int seed = 1) const;

private:
    TempFolder m_Folder;
    DateTime m_SavedAt;
    std::vector<std::string> m_Keys;
    int m_Diamonds = 0;
    int m_Rebirths = 0;
    int m_FirstLineLevel = 0;
};
