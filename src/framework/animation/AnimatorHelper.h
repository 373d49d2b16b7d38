#pragma once

#include <string>

#include "engine/scene/Component.h"

class Animator;

enum class mAnimationStatue { PlayForward, PlayBack, Stop };

/// Beside an Animator whose speedParameter is "snSpeed": plays, reverses and holds its states. An empty name is the
/// default state. Attribute: manimationName, that default.
class AnimatorHelper : public Component {
public:
    void AnimationPlay(std::string_view animationName = {}) { Play(animationName, 1); }
    void AnimationPlayBack() { Play({}, -1); }
    /// Shows a state's first pose at once.
    void AnimsToBeginStart(std::string_view animationName = {});
    void AnimatorStop(std::string_view animationName) { Play(animationName, 0); }
    void AnimatorStopALL();
    void AnimatorHiddle();
    mAnimationStatue PlayingMode() const;
    Ref<Animator> CurentAnimator() const { return mAnimator; }

    void Load(Properties& properties) override;
    void Awake() override;
    void OnClipEvent(std::string_view name, std::string_view parameter) override;

    /// Called at the clip events "OnAnimationClipFinish" and "AnimationFunc1".
    Callback<> OnAnimationFinish;
    Callback<> AnimationFunc_1;

private:
    void Play(std::string_view animationName, float speed);

    std::string manimationName;
    Ref<Animator> mAnimator;
};
