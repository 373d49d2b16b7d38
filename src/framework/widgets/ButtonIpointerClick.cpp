/*
 * Lowers a button's node on a press and puts it back on a release, an exit or a disabling.
 * ReStorePosY holds the resting height only while the button is sunk, so a second restore, as when
 * a release follows an exit, leaves the position alone.
 */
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
    // Kept from the first call only: a second ordinary drop at the default offset lies 32 below
    // the rest, and one restore undoes both.
    if (!ReStorePosY) ReStorePosY = height;
    const float drop =
        isFixed || isAsset ? (isFixed ? ButtonDownOffSet : 0) + (isAsset ? AssetDownOffSet : 0) : OtherBtnDownOffSet;
    TransformExtension::SetLocalPosY(*m_Node, height - drop);
    ShowSunkBand(*ReStorePosY - m_Node->LocalPosition().y);
}

void ButtonIpointerClick::ButtonDownEffectReStore() {
    if (ReStorePosY) TransformExtension::SetLocalPosY(*m_Node, *ReStorePosY);
    ReStorePosY.reset();
    ShowSunkBand(0);
}

void ButtonIpointerClick::ShowSunkBand(float depth) const {
    const Ref<Node> band = TryFind(kSunkBand);
    if (!band) return;
    TransformExtension::SetRectSizeY(*band, depth);
    band->SetActive(depth > 0);
}

void ButtonIpointerClick::Load(Properties& properties) {
    properties.Read("ButtonDownOffSet", ButtonDownOffSet);
    properties.Read("OtherBtnDownOffSet", OtherBtnDownOffSet);
    properties.Read("AssetDownOffSet", AssetDownOffSet);
}

void ButtonIpointerClick::OnPointerDown(const PointerEvent&) {
    // The callback comes before the check, so it runs for a button that is not interactable too,
    // and can itself prevent the sinking.
    ClickDownCB();
    if (Find<Button>("")->IsInteractable()) ButtonDownEffect(false, false);
}

void ButtonIpointerClick::OnPointerUp(const PointerEvent&) {
    ClickUpCB();
    ButtonDownEffectReStore();
}
