/*
 * Each play records its direction and both callbacks, then starts the clip. When a clip event
 * arrives, OnClipEvent uses that direction to tell the end being reached from the one being left,
 * and runs the matching callback. Without the two events in a clip, no callback would run.
 */
#include "framework/animation/AnimationExtension.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/scene/Properties.h"
#include "framework/animation/AnimationExtension_New.h"

REGISTER_COMPONENT(AnimationExtension);

namespace {

constexpr std::string_view kStartEvent = "AnimStartEvent";
constexpr std::string_view kEndEvent = "AnimEndEvent";

}  // namespace

void AnimationExtension::PlayForwardAnim(std::string_view clipName, Callback<> backCB, Callback<> forwardCB) {
    isForward = true;
    // Both are replaced although one play calls just one of them, so no callback of an earlier
    // play lingers.
    startCallBack = std::move(backCB);
    endCallBack = std::move(forwardCB);
    anim->PlayForward(clipName);
}

void AnimationExtension::PlayBackAnim(std::string_view clipName, Callback<> backCB, Callback<> forwardCB) {
    isForward = false;
    startCallBack = std::move(backCB);
    endCallBack = std::move(forwardCB);
    anim->PlayBackward(clipName);
}

bool AnimationExtension::IsPlaying() const { return anim->IsPlaying(); }

const AnimationState* AnimationExtension::Clip() const { return anim->State(); }

void AnimationExtension::StopAnim() const { anim->Stop(); }

void AnimationExtension::ReSetAnim(bool isFirst) const { anim->Pose({}, isFirst ? 0 : 1); }

void AnimationExtension::Load(Properties& properties) { properties.Read("AutoSetClip", AutoSetClip); }

void AnimationExtension::Awake() {
    anim = Find<Animation>("");
    if (AutoSetClip) AutoAddAnimEvent();
}

void AnimationExtension::OnClipEvent(std::string_view name, std::string_view) {
    // A forward play may also pass the start event at 0 s, and a backward one the end event. Those
    // are dropped here.
    if (name != (isForward ? kEndEvent : kStartEvent)) return;
    // The member is emptied before the call, so a callback runs once per play.
    std::exchange(isForward ? endCallBack : startCallBack, {})();
    ReSetAnim(false);
}

void AnimationExtension::AutoAddAnimEvent() {
    Log::Error("没有手动添加动画帧事件的组件");
    for (const AnimationState& state : anim->States()) {
        // A clip that already has an event of this name keeps it where it is. Otherwise a 2 s clip
        // gets its end event at 2 s and its start event at 0 s.
        AnimationExtension_New::AddEventEnding(*anim, state.Name(), kEndEvent);
        AnimationExtension_New::AddEventStarting(*anim, state.Name(), kStartEvent);
    }
}
