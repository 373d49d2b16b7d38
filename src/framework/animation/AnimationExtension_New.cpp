/*
 * Wraps an Animation's calls with a lookup of the clip by name. The play functions log a failed
 * lookup, whereas the functions that add events pass over it silently and all end in
 * AddAnimEventInSometime, which keeps event names unique within a clip.
 */
#include "framework/animation/AnimationExtension_New.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"

namespace AnimationExtension_New {
namespace {

AnimationState* StateOrLog(Animation& anim, std::string_view clipName) {
    AnimationState* state = anim.State(clipName);
    if (!state) Log::Error("该动画没有对应的动画 {} clipName {}", anim.GetNode()->Name(), clipName);
    return state;
}

}  // namespace

float GetClipLength(Animation& anim, std::string_view clipName) { return anim.Length(clipName); }

void ForwardPlay(Animation& anim, std::string_view clipName) {
    if (StateOrLog(anim, clipName)) anim.PlayForward(clipName);
}

void BackwardPlay(Animation& anim, std::string_view clipName, bool useCurrentTime) {
    AnimationState* state = StateOrLog(anim, clipName);
    if (!state) return;
    // Taken before PlayBackward, which moves the clip to its end.
    const float time = state->GetTime();
    anim.PlayBackward(clipName);
    // In a 2 s clip that has got to 0.5 s, the reverse play covers just that half second. At 0
    // there would be nothing to play back, so the clip runs from its end instead.
    if (useCurrentTime && time > 0) state->SetTime(time);
}

void ResetAnimToFirst(Animation& anim, std::string_view name) { anim.Pose(name, 0); }

void ResetAnimToLast(Animation& anim, std::string_view name) { anim.Pose(name, anim.Length(name)); }

void AddAnimEventInSometime(Animation& anim, std::string_view clipName, std::string_view methodName, float time) {
    AnimationState* state = anim.State(clipName);
    // Names alone are compared, not times: with an event already at 0 s, asking for the same name
    // at 1 s adds nothing.
    if (!state || IsContainAnimEvent(*state, methodName)) return;
    state->AddEvent({time, std::string(methodName), state->Name()});
}

void AddEventRuntime(Animation& anim, std::string_view clipName, std::string_view methodName, float eventTime) {
    AddAnimEventInSometime(anim, clipName, methodName, eventTime);
}

void AddEventStarting(Animation& anim, std::string_view clipName, std::string_view methodName) {
    AddAnimEventInSometime(anim, clipName, methodName, 0);
}

void AddEventEnding(Animation& anim, std::string_view clipName, std::string_view methodName) {
    // The clip is looked up here for its length, which is the event's time, so a null must be
    // caught before that.
    const AnimationState* state = anim.State(clipName);
    if (state) AddAnimEventInSometime(anim, clipName, methodName, state->Length());
}

bool IsContainAnimEvent(const AnimationState& animationClip, std::string_view methodName) {
    return animationClip.HasEvent(methodName);
}

}  // namespace AnimationExtension_New
