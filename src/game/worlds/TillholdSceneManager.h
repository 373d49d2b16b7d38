#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "state/StateEnums.h"

namespace Tillhold::SceneManager {

/// Leaves one world for another. It sits on the platform's node, and so outlives every scene.
class TillholdSceneManager : public Component {
public:
    /// Each world's scene.
    static constexpr std::array<const char*, kWorldCount> gameScreensName{
        "GameScreen", "GameScreenWorld1", "GameScreenWorld2", "GameScreenWorld3", "GameScreenWorld4"};

    static inline Ref<TillholdSceneManager> Instance;

    void Awake() override { Instance = this; }

    /// Saves the world that is left and loads the transition scene. The player gets here through
    /// GameController::OpenChangeWorldPanel.
    void ChangeToWorld(int world);
    const char* CurrentLoadScreenName() const { return gameScreensName.at(currentScreenIndex); }

private:
    int currentScreenIndex = 0;
};

}  // namespace Tillhold::SceneManager
