#include "framework/widgets/ButtonIpointerClick.h"

#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "framework/utilities/TransformExtension.h"

REGISTER_COMPONENT(ButtonIpointerClick);

void ButtonIpointerClick::AddPointerEvent(Callback<> down, Callback<> up) {
    ClickDownCB = std::move(down);
    ClickUpCB = std::move(up);
}

void ButtonIpointerClick::ButtonDownEffect(bool isFixed, bool isAsset) {
    const float height = m_Node->LocalPosition().y;
    if (!ReStorePosY) ReStorePosY = height;
    const float drop = (isFixed ? ButtonDownOffSet : 0) + (isAsset ? AssetDownOffSet : 0);
    TransformExtension::SetLocalPosY(*m_Node, height - (isFixed || isAsset ? drop : OtherBtnDownOffSet));
}

void ButtonIpointerClick::ButtonDownEffectReStore() {
    if (ReStorePosY) TransformExtension::SetLocalPosY(*m_Node, *ReStorePosY);
    ReStorePosY.reset();
}

void ButtonIpointerClick::Load(Properties& properties) {
    properties.Read("ButtonDownOffSet", ButtonDownOffSet);
    properties.Read("OtherBtnDownOffSet", OtherBtnDownOffSet);
    properties.Read("AssetDownOffSet", AssetDownOffSet);
}

void ButtonIpointerClick::OnPointerDown(const PointerEvent&) {
    ClickDownCB();
    if (Find<Button>("")->IsInteractable()) ButtonDownEffect(false, false);
}

void ButtonIpointerClick::OnPointerUp(const PointerEvent&) {
    ClickUpCB();
    ButtonDownEffectReStore();
}
