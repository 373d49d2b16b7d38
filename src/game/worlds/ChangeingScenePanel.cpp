/*
 * Opens the curtain when the transition scene starts, and draws the loading steps on its own body.
 */
#include "game/worlds/ChangeingScenePanel.h"

#include "engine/scene/Properties.h"
#include "game/loading/LoadingProgress.h"
#include "game/worlds/UIChangeWorldPanel.h"

namespace Tillhold::SceneManager {

REGISTER_COMPONENT(ChangeingScenePanel);

void ChangeingScenePanel::Load(Properties& properties) { properties.Read("changeWorldPanel", changeWorldPanel); }

void ChangeingScenePanel::Start() {
    // The false makes the curtain open, and the delay of 0 plays the clip at once, without the
    // scheduler.
    Find<UIChangeWorldPanel>(changeWorldPanel)->OpenUpdatePanelInfo(0, false, 0, true);
}

void ChangeingScenePanel::UpdateInitializingText(int step) const {
    LoadingProgress::ShowStep(*Find("BodyMaterial"), step);
}

}  // namespace Tillhold::SceneManager
