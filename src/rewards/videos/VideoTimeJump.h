#pragma once

#include <string>

#include "engine/core/Callback.h"

class Button;
class GameState;
class Text;

/// The time jump of some minutes that a video pays for, with its daily limit and its cooldown. The booster shop and
/// the inventory each have a row that offers one, and each row keeps counters of its own.
class VideoTimeJump : public Object {
public:
    struct Terms {
        int GameState::*watchedToday = nullptr;
        /// Seconds; below zero when none runs.
        int GameState::*cooldownLeft = nullptr;
        int maxPerDay = 0;
        int cooldown = 0;
        /// The length of the jump that the pop-up offers.
        int minutes = 0;
        std::string timerKey;
    };

    /// Neither the daily limit nor a running cooldown holds the next video back.
    static bool IsAllowed(const Terms& terms);

    /// `onState` is told, after every update of the button, whether it can be pressed.
    void Init(Terms terms, Ref<Button> button, Ref<Text> status, Callback<bool> onState);
    /// Updates the button, and goes on doing so every second while it waits for the cooldown, a video or the next
    /// day. The cooldown itself is counted down by MapRoot, in every scene.
    void ShowState();
    /// Shows the video. Watched to its end, it grants the prop and opens its pop-up; `onWatched` runs first.
    void Watch(Callback<> onWatched);

private:
    void Grant();

    Terms m_Terms;
    Ref<Button> m_Button;
    Ref<Text> m_Status;
    Callback<bool> m_OnState;
};
