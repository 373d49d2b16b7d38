#pragma once

#include "engine/scene/Component.h"

class Slider;
class Text;

/// Stands in for an advertisement: it covers the game for three seconds, or until it is closed, and removes itself.
class AdPlaceholder : public Component {
public:
    void Awake() override;
    /// `onWatched` runs only if it plays to its end.
    void Play(bool hasReward, Callback<> onWatched);

private:
    void Update() override;
    void Refresh();
    void Close();

    Ref<Slider> m_Progress;
    Ref<Text> m_Countdown;
    Callback<> m_OnWatched;
    float m_Elapsed = 0;
};
