#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Tillhold::SceneManager {

class ChangeingScenePanel;

/// Drives the transition scene: it reads the new world's tables and state, and then its scene.
/// Attribute: changePanel, the end of the progress panel's path.
class ChangeingScene : public Component {
public:
    void Load(Properties& properties) override;
    void Start() override;

private:
    Coroutine LoadWorld();
    void SetLoadingPercentage(int percentage);

    std::string m_PanelPath;
    Ref<ChangeingScenePanel> changePanel;
};

}  // namespace Tillhold::SceneManager
