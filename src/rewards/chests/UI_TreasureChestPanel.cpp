/*
 * Keeps the tray in step with the saved queue: additions and removals change the queue first, and
 * UpdateView then redraws everything from it. A received bonus is queued at once, and the flying
 * box is only a picture of its arrival. A tap on the lone box or on a tray chest ends in
 * OnChestTypeBtnClick, which takes the entry out and hands its kind to UFOItem::GrantReward.
 */
#include "rewards/chests/UI_TreasureChestPanel.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/scene/Properties.h"
#include "rewards/chests/TreasureChestItem.h"
#include "state/GameDataUtils.h"
#include "world/ufo/UFOItem.h"

REGISTER_COMPONENT(UI_TreasureChestPanel);

namespace {

constexpr float kFlightSeconds = 0.5f;

}  // namespace

void UI_TreasureChestPanel::Load(Properties& properties) {
    BaseView::Load(properties);
    properties.Read("EffectPosOffectY", EffectPosOffectY);
}

void UI_TreasureChestPanel::Awake() {
    tcItemTC = Find("cg_Panel/Drawer/tcContent")->GetAllInChildren<TreasureChestItem>(true);
    OnClick("cg_Panel/btn_OneBox", &UI_TreasureChestPanel::OnOneBoxClick);
    OnClick("cg_Panel/btn_Open", &UI_TreasureChestPanel::OnOpenClick);
    OnClick("cg_Panel/Drawer/btn_Close", &UI_TreasureChestPanel::OnCloseClick);
    UpdateView();
}

void UI_TreasureChestPanel::GetUFOItem(const std::string& kind, Vec2 position) {
    Log::Info("设置宝箱信息{}", kind);
    // Queued before the flight, so the bonus is kept even if the animation never completes.
    SetTreasureChest({kind});

    const Ref<Node> box = Find("box");
    box->SetWorldPosition(position);
    box->SetActive(true);
    Tween::MoveWorld(box, Find("cg_Panel/fallPos")->WorldPosition(), kFlightSeconds)
        .OnComplete({this, &UI_TreasureChestPanel::AfterAnim});
}

void UI_TreasureChestPanel::SetTreasureChest(const TreasureChestInfo& chest) {
    GameDataUtils.tcInfo.push_back(chest);
    UpdateView();
}

void UI_TreasureChestPanel::AfterAnim() {
    Find("box")->SetActive(false);
    UpdateView();
}

void UI_TreasureChestPanel::UpdateView() {
    const std::vector<TreasureChestInfo>& queue = GameDataUtils.tcInfo;
    // The drawer folds by itself at one chest or none. OnCloseClick does not call UpdateView, so
    // this cannot recurse.
    if (isOpen && queue.size() < 2) OnCloseClick();
    Find("cg_Panel")->SetActive(!queue.empty());
    Find("cg_Panel/btn_OneBox")->SetActive(queue.size() == 1);
    Find("cg_Panel/btn_Open")->SetActive(queue.size() > 1);
    SetText("cg_Panel/btn_Open/Count/Text", std::to_string(queue.size()));
    for (size_t slot = 0; slot < tcItemTC.size(); ++slot) {
        // Entries beyond the last card stay queued and counted, and move into view as earlier ones
        // leave.
        tcItemTC[slot]->SetActive(slot < queue.size());
        if (slot < queue.size()) tcItemTC[slot]->ShowKind(queue[slot].treasureType);
    }
}

void UI_TreasureChestPanel::OnOpenClick() {
    isOpen = true;
    Get<Animation>()->PlayForward();
    UpdateView();
}

void UI_TreasureChestPanel::OnCloseClick() {
    isOpen = false;
    Get<Animation>()->PlayBackward();
}

void UI_TreasureChestPanel::OnOneBoxClick() { OnChestTypeBtnClick(0, Find("cg_Panel/btn_OneBox")->WorldPosition()); }

void UI_TreasureChestPanel::OnChestTypeBtnClick(size_t index, Vec2 position) {
    std::vector<TreasureChestInfo>& queue = GameDataUtils.tcInfo;
    if (index >= queue.size()) return;
    // A copy, because the erase below would invalidate a reference to the entry. The entry is gone
    // before the grant, so whatever the grant sets off sees the shorter queue.
    const std::string kind = queue[index].treasureType;
    queue.erase(queue.begin() + static_cast<ptrdiff_t>(index));
    UFOItem::GrantReward(kind, position, m_Node->ToLocal(position) + Vec2{0, EffectPosOffectY});
    UpdateView();
}
