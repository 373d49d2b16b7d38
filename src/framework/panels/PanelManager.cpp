/*
 * Finds or builds the canvas of the panels, and keeps on its node the WindowSwitch that does the
 * opening and closing.
 */
#include "framework/panels/PanelManager.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(PanelManager);

Ref<PanelManager> PanelManager::instance() {
    if (mInstance) return mInstance;
    const Ref<Node> canvas = Instantiate("Prefabs/UI/Common/UI_Canvas");
    canvas->SetName("UI_Canvas");
    if (const Ref<Camera> camera = Camera::Named("UI Camera")) canvas->Get<Canvas>()->SetCamera(camera);
    return canvas->GetOrAdd<PanelManager>();
}

std::string PanelManager::GetCurrentPanelName() const {
    return windowswitch->CurPanel() ? windowswitch->CurPanel()->name : std::string();
}

void PanelManager::Awake() {
    // Set here and not in instance(), so that a manager already in the scene counts too.
    mInstance = this;
    windowswitch = m_Node->GetOrAdd<WindowSwitch>();
}
