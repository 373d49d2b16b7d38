/*
 * One float parameter of the Animator carries both speed and direction: 1 plays, -1 reverses and 0
 * holds. Play writes it and then enters the state, and PlayingMode reads the mode back from its
 * sign, so no separate record of the mode is kept.
 */
#include "framework/animation/AnimatorHelper.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(AnimatorHelper);

namespace {

constexpr std::string_view kSpeed = "snSpeed";

}  // namespace

void AnimatorHelper::AnimsToBeginStart(std::string_view animationName) {
    // PlayingMode answers PlayBack after this, not Stop, although the state is posed at its start.
    mAnimator->SetFloat(kSpeed, -1);
    mAnimator->Pose(animationName.empty() ? manimationName : animationName, 0);
}

void AnimatorHelper::AnimatorStopALL() { mAnimator->SetFloat(kSpeed, 0); }

void AnimatorHelper::AnimatorHiddle() { mAnimator->SetEnabled(false); }

mAnimationStatue AnimatorHelper::PlayingMode() const {
    const float speed = mAnimator->GetFloat(kSpeed);
    if (speed == 0) return mAnimationStatue::Stop;
    return speed > 0 ? mAnimationStatue::PlayForward : mAnimationStatue::PlayBack;
}

void AnimatorHelper::Load(Properties& properties) { properties.Read("manimationName", manimationName); }

void AnimatorHelper::Awake() {
    mAnimator = Find<Animator>("");
    // Holds the Animator until something is played.
    AnimatorStopALL();
}

void AnimatorHelper::OnClipEvent(std::string_view name, std::string_view) {
    if (name == "OnAnimationClipFinish") OnAnimationFinish();
    if (name == "AnimationFunc1") AnimationFunc_1();
}

void AnimatorHelper::Play(std::string_view animationName, float speed) {
    mAnimator->SetFloat(kSpeed, speed);
    mAnimator->Play(animationName.empty() ? manimationName : animationName);
}
