/*
 * Fills one milestone tile from a record and keeps a copy of it, so that a later tap can send that
 * record out as an event. Awake wires the tap, and Load supplies the two level colours that the
 * fill chooses between.
 */
#include "framework/widgets/ViewCtrlItem.h"

#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "framework/widgets/ImageGrey.h"
#include "game/controller/GameController.h"

REGISTER_COMPONENT(ViewCtrlItem);

namespace {

constexpr int kAllLinesIcon = 10;
constexpr float kIconScale = 0.9f;
constexpr char PointUnLock[] = "milestones08";
constexpr char PointLock[] = "milestones05";

}  // namespace

void ViewCtrlItem::UpdateItemData(const MilestoneData& item, int Number) {
    m_ItemData = item;

    const Ref<Image> icon = Find<Image>("BG/Icon");
    icon->SetSprite(GameController::LoadProductionIcon(item.UnLockID < 0 ? kAllLinesIcon : item.UnLockID));
    // The native size comes from the sprite, so this has to follow SetSprite.
    icon->SetNativeSize();
    icon->GetNode()->SetScale(kIconScale);
    ImageGrey::SetGrey(icon, !item.Complete);
    ImageGrey::SetGrey(Find<Image>("BG"), !item.Complete);

    const Ref<Text> level = Find<Text>("BG/UnLockText");
    level->SetText(std::to_string(item.UnLockLevel));
    level->SetColor(item.Complete ? TargetUnLockColor : TargetLockColor);

    Find<Text>("BG/NumberBG/NumberText")->SetText(std::to_string(Number));
    Find<Image>("BG/NumberBG")
        ->SetSprite(GameController::LoadAtlasSprite(TexturePackPath::MultiplicityPack,
                                                    item.Complete ? PointUnLock : PointLock, 0));
}

void ViewCtrlItem::Load(Properties& properties) {
    properties.Read("TargetUnLockColor", TargetUnLockColor);
    properties.Read("TargetLockColor", TargetLockColor);
}

void ViewCtrlItem::Awake() { Find<Button>("")->OnClick({this, &ViewCtrlItem::ChangeDetailedTips}); }

void ViewCtrlItem::ChangeDetailedTips() const {
    // The event carries a pointer into this tile, so its target changes with the next
    // UpdateItemData.
    Events::DisPatchEvent("ChangeDetailedTips", {.MilestoneData = &m_ItemData});
}
