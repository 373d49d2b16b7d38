#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "engine/scene/Coroutine.h"

class Node;
struct SceneLoading;

/// What the loading screen and the transition between worlds share.
namespace LoadingProgress {

/// Holds back the scene's activation and calls `show` with each percentage from 1 to 100, one a frame. It does not run
/// ahead of the real progress until the scene is ready.
Coroutine Climb(std::shared_ptr<SceneLoading> loading, Callback<int> show);

/// The step, from 1 to 16, that a percentage is shown as.
int Step(int percentage);

/// Shows a step on a copy of Prefabs/Title/Progress.
void ShowStep(const Node& body, int step);

}  // namespace LoadingProgress
