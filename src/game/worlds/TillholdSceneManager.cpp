#include "game/worlds/TillholdSceneManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "events/missions/MissionController.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "state/DBManager.h"
#include "state/GameDataUtils.h"

namespace Tillhold::SceneManager {

REGISTER_COMPONENT(TillholdSceneManager);

void TillholdSceneManager::ChangeToWorld(int world) {
    if (world < 0 || world >= kWorldCount) return Log::Error("Warning: WorldIndex 超出上限");
    Log::Info("加载场景索引:{}", world);
    GameDataUtils.hasChangeScenes = true;
    currentScreenIndex = world;
    Game().SaveForAWorldChange();
    if (GameDataUtils.IsEventWorld()) MissionController::Destroy();

    GameDataUtils.CurrentWorld = world;
    GameDataUtils.worldType = GameState::GetWorldType(world);
    GameDataUtils.m_ExpandByIndex = 0;
    DBManager::SaveGeneralData();
    Events::RemoveAllCommonWorkFlow();
    // A save in the rest of this frame would put the old world's running time under the new world's mark.
    Game().initOnApplicationConfig({}, {});
    Scenes::Load("ChangeScreen");
}

}  // namespace Tillhold::SceneManager
