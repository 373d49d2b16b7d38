/*
 * Switches an Image between the avatar from the web and the picture it started with. Awake must
 * run before the first Show, because it records the picture and size to go back to.
 */
#include "social/PlayerPortrait.h"

#include "engine/ui/Image.h"
#include "game/controller/GameController.h"
#include "platform/web/LoadWebImageSave.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(PlayerPortrait);

bool PlayerPortrait::IsConnected() { return GameDataUtils.FBbtnStageIndex == kConnected; }

const std::string& PlayerPortrait::Name() {
    return IsConnected() ? GameDataUtils.FbUserNameStr : GameDataUtils.myDefaultName;
}

void PlayerPortrait::Show(Vec2 connectedSize) const {
    if (IsConnected()) {
        m_Node->SetSizeDelta(connectedSize);
        Game().m_MapRoot->loadWebImageSave->LoadWebSprite(GameDataUtils.FbHeadIconUrlStr, Get<Image>());
    } else {
        // An earlier Show may have applied the connected size, so the size is restored with the
        // picture.
        m_Node->SetSizeDelta(m_PlaceholderSize);
        Get<Image>()->SetSprite(m_Placeholder);
    }
}

void PlayerPortrait::Awake() {
    m_Placeholder = Get<Image>()->GetSprite();
    m_PlaceholderSize = m_Node->SizeDelta();
}
