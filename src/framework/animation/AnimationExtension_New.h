#pragma once

#include <string_view>

class Animation;
class AnimationState;

/// Shorthands for a clip player and the name of one of its clips.
namespace AnimationExtension_New {

float GetClipLength(Animation& anim, std::string_view clipName);
/// These two log a name that the player lacks, and do nothing more.
void ForwardPlay(Animation& anim, std::string_view clipName);
/// From the clip's end or, with `useCurrentTime`, from where it has got to.
void BackwardPlay(Animation& anim, std::string_view clipName, bool useCurrentTime = false);
/// Rest the nodes in the clip's first or last pose.
void ResetAnimToFirst(Animation& anim, std::string_view name);
void ResetAnimToLast(Animation& anim, std::string_view name);

/// These add an event whose parameter is the clip's name, unless the clip has one of that name already.
void AddAnimEventInSometime(Animation& anim, std::string_view clipName, std::string_view methodName, float time);
void AddEventRuntime(Animation& anim, std::string_view clipName, std::string_view methodName, float eventTime);
void AddEventStarting(Animation& anim, std::string_view clipName, std::string_view methodName);
void AddEventEnding(Animation& anim, std::string_view clipName, std::string_view methodName);
bool IsContainAnimEvent(const AnimationState& animationClip, std::string_view methodName);

}  // namespace AnimationExtension_New
