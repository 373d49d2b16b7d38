#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Tillhold::SceneManager {

/// The transition scene's picture and progress. Attribute: changeWorldPanel, the path of the curtain that it opens.
class ChangeingScenePanel : public Component {
public:
    void Load(Properties& properties) override;
    void Start() override;

    void UpdateInitializingText(int step) const;

private:
    std::string changeWorldPanel;
};

}  // namespace Tillhold::SceneManager
