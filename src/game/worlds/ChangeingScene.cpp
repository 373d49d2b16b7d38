/*
 * Carries the player from the transition scene into the new world. Start finds the progress panel,
 * has DBManager load the world's data, and then starts both the scene and the templates. Climb's
 * percentages reach the panel as steps, and the scene takes over after 100.
 */
#include "game/worlds/ChangeingScene.h"

#include "engine/core/Log.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Scenes.h"
#include "game/loading/LoadResourcesScript.h"
#include "game/loading/LoadingProgress.h"
#include "game/worlds/ChangeingScenePanel.h"
#include "game/worlds/TillholdSceneManager.h"
#include "state/DBManager.h"

namespace Tillhold::SceneManager {

REGISTER_COMPONENT(ChangeingScene);

void ChangeingScene::Load(Properties& properties) { properties.Read("changePanel", m_PanelPath); }

void ChangeingScene::Start() {
    if (const Ref<Node> panel = Node::FindInScene(m_PanelPath)) changePanel = panel->Get<ChangeingScenePanel>();
    // A missing panel costs only the progress display. The world is loaded all the same, and
    // SetLoadingPercentage checks for the panel each time.
    if (!changePanel) Log::Error("Warning: changePanel is Null");
    DBManager::ChangeWorldLoadData();
    StartCoroutine(LoadWorld());
    LoadResourcesScript::Ins->StartLoad();
}

Coroutine ChangeingScene::LoadWorld() {
    // The name follows the index that ChangeToWorld stored before it loaded the transition scene.
    const auto loading = Scenes::LoadAsync(TillholdSceneManager::Instance->CurrentLoadScreenName());
    const Callback<int> show{this, &ChangeingScene::SetLoadingPercentage};
    co_await LoadingProgress::Climb(loading, show);
    loading->allowSceneActivation = true;
}

void ChangeingScene::SetLoadingPercentage(int percentage) {
    if (changePanel) changePanel->UpdateInitializingText(LoadingProgress::Step(percentage));
}

}  // namespace Tillhold::SceneManager
