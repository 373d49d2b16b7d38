#pragma once

#include <memory>
#include <string>

/// A scene that is loading in the background.
struct SceneLoading {
    /// Climbs to 0.9 over a few frames, stays there until activation is allowed, and is 1 once the scene is shown.
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

/// Changes the scene: between two frames everything but the kept nodes is destroyed and "Scenes/<name>" is built.
namespace Scenes {

void Load(std::string name);
std::shared_ptr<SceneLoading> LoadAsync(std::string name);
const std::string& ActiveName();

}  // namespace Scenes
