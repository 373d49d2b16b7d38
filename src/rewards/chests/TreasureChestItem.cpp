/*
 * Passes a tap on a tray chest up to the enclosing panel, and lights the mark whose node name
 * equals the kind.
 */
#include "rewards/chests/TreasureChestItem.h"

#include "engine/ui/Button.h"
#include "rewards/chests/UI_TreasureChestPanel.h"

REGISTER_COMPONENT(TreasureChestItem);

void TreasureChestItem::Awake() { Find<Button>("")->OnClick({this, &TreasureChestItem::OnChestItemBtnClick}); }

void TreasureChestItem::ShowKind(std::string_view kind) const {
    for (const Ref<Node>& mark : Find("Marks")->Children()) mark->SetActive(mark->Name() == kind);
}

void TreasureChestItem::OnChestItemBtnClick() {
    // The sibling index is used as the queue index, so another node placed before these would
    // shift every chest's entry.
    m_Node->GetInParent<UI_TreasureChestPanel>()->OnChestTypeBtnClick(m_Node->SiblingIndex(), m_Node->WorldPosition());
}
