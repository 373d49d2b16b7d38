#pragma once

#include "engine/scene/Component.h"

class Animation;
class AnimationState;

/// Beside an Animation: plays a clip either way and calls back at the end that it reaches, which it learns from the
/// clip events "AnimStartEvent" and "AnimEndEvent". Attribute: AutoSetClip (true), which adds those to every clip.
class AnimationExtension : public Component {
public:
    /// A forward play ends in `forwardCB`, a backward one in `backCB`; both then call ReSetAnim(false).
    void PlayForwardAnim(std::string_view clipName, Callback<> backCB, Callback<> forwardCB);
    void PlayBackAnim(std::string_view clipName, Callback<> backCB, Callback<> forwardCB);
    bool IsPlaying() const;
    /// The default clip; null when the player has none.
    const AnimationState* Clip() const;
    void StopAnim() const;
    /// Stops, posed as the default clip is at 0 s or else at 1 s, however long it is.
    void ReSetAnim(bool isFirst) const;

    void Load(Properties& properties) override;
    void Awake() override;
    void OnClipEvent(std::string_view name, std::string_view parameter) override;

private:
    void AutoAddAnimEvent();

    bool AutoSetClip = true;
    Ref<Animation> anim;
    Callback<> startCallBack;
    Callback<> endCallBack;
    bool isForward = false;
};
