/*
 * Keeps a carousel of cards and a grid of icons on the same building, and runs the purchase of a
 * building. The two halves meet through events: ShowChoseTowerInfo moves the icons' frame and
 * scrolls the grid, while JumpToTargetTowerIndex also turns the carousel. A purchase starts in
 * OpenConfirmBuyTowerObj, which leaves the building in m_Offered for Buy to read.
 * UpdateIconItemData creates the icons, so until it has run there is none to frame.
 */
#include "world/buildings/ChoseTowerPanel.h"

#include "engine/animation/Animation.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "world/buildings/Buildings.h"
#include "world/buildings/ChoseScrollView.h"
#include "world/buildings/TowerIconItem.h"

REGISTER_COMPONENT(ChoseTowerPanel);

namespace {

constexpr int kIconsPerRow = 4;
/// How far the grid is scrolled to show each row.
constexpr std::array<float, 6> contentAnPos{0, 0, 120, 407, 572, 780};
// A duration in seconds, in spite of its name: UpdateContent passes it to the tween as its time.
constexpr float contentMoveSpeed = 0.2f;

}  // namespace

void ChoseTowerPanel::Awake() {
    m_Carousel = Find<ChoseScrollView>("Carousel");
    m_Grid = Find<ScrollRect>("Grid");
    confirmBuyNewTowerObj = Find<Animation>("confirmBuyNewTowerObj");

    for (const auto& [button, step] : {std::pair{"btnLast", -1}, std::pair{"btnNext", 1}}) {
        // The step is copied, since the callback outlives the loop. From card 0, btnLast asks for
        // -1, which the carousel turns into the last card.
        const auto turn = [this, step = step] { m_Carousel->UpdateSelection(m_Carousel->SelectedIndex() + step); };
        GameController::WireButton(Find<Button>(button), {this, turn});
    }
    GameController::WireButton(confirmBuyNewTowerObj->Find<Button>("BackGroup/No"),
                               {this, &ChoseTowerPanel::CloseConfirmation});
    GameController::WireButton(confirmBuyNewTowerObj->Find<Button>("BackGroup/Yes"), {this, &ChoseTowerPanel::Buy});

    Events::AddEventListener("ShowChoseTowerInfo", {this, &ChoseTowerPanel::ShowChoseTowerInfo});
    Events::AddEventListener("JumpToTargetTowerIndex", {this, &ChoseTowerPanel::JumpToTargetTowerIndex});
    Events::AddEventListener("OpenConfirmBuyTowerObj", {this, &ChoseTowerPanel::OpenConfirmBuyTowerObj});
}

void ChoseTowerPanel::UpdateIconItemData() {
    const std::string prefab = Strings::Format("Prefabs/UI/Item/World_{0}/towerIconItem", GameDataUtils.CurrentWorld);
    // Icons are added but not removed, so a second call reuses them. An icon's place in m_Icons is
    // its building's index.
    while (std::ssize(m_Icons) < Buildings::Count()) {
        m_Icons.push_back(Instantiate<TowerIconItem>(prefab, m_Grid->Content()));
    }
    for (int building = 0; building < Buildings::Count(); ++building) m_Icons[building]->Init(building);
}

void ChoseTowerPanel::UpdatePanelData() {
    confirmBuyNewTowerObj->SetActive(false);
    m_Carousel->SetCount(Buildings::Count());
    // If this card is already selected, the carousel returns early and announces nothing, so the
    // grid is scrolled separately below.
    m_Carousel->UpdateSelection(GameDataUtils.m_CurrentTowerIndex);
    UpdateContent(GameDataUtils.m_CurrentTowerIndex);
}

void ChoseTowerPanel::closePanel() { Game().CloseCurrentPanel(); }

void ChoseTowerPanel::ShowChoseTowerInfo(const CEventObj& payload) {
    for (const Ref<TowerIconItem>& icon : m_Icons) icon->ShowIcon(icon->CurrentIndex() == payload.TowerIndex);
    UpdateContent(payload.TowerIndex);
}

void ChoseTowerPanel::JumpToTargetTowerIndex(const CEventObj& payload) {
    UpdateContent(payload.TowerIndex);
    m_Carousel->UpdateSelection(payload.TowerIndex);
}

void ChoseTowerPanel::UpdateContent(int building) {
    // Building 9 is in row 9 / 4 = 2, at offset 120. Rows past the end of the table use its last
    // entry, so building 30, in row 7, gets 780.
    const float offset = contentAnPos[std::min<size_t>(building / kIconsPerRow, contentAnPos.size() - 1)];
    // Leftover scrolling and the previous tween are stopped first, or they would pull the content
    // against the new move.
    m_Grid->StopMovement();
    m_GridMotion.Kill();
    m_GridMotion = Tween::Move(m_Grid->Content(), {0, offset}, contentMoveSpeed).SetEase(Ease::Linear);
}

void ChoseTowerPanel::OpenConfirmBuyTowerObj(const CEventObj& payload) {
    m_Offered = payload.TowerIndex;
    const int cost = Buildings::Row(m_Offered).UnlockCostDiamond;
    const Ref<Node> window = confirmBuyNewTowerObj->Find("BackGroup");
    window->Find<Text>("Title/Text")->SetText(Buildings::Name(m_Offered));
    window->Find<Text>("Question")->SetText(Strings::Format(GameDataUtils.GetUnitLanguageStr("BuyTowerTips1"), cost));
    window->Find<Text>("Yes/Price")->SetText(std::to_string(cost));
    window->Find<Image>("Stage/Picture")->SetSprite(GameController::LoadTowerSpriteTypeSp(m_Offered).TowerView);
    // CloseConfirmation turned this off, so it has to be turned on again at each opening.
    window->SetBlocksRaycasts(true);
    confirmBuyNewTowerObj->SetActive(true);
    confirmBuyNewTowerObj->PlayForward();
}

void ChoseTowerPanel::CloseConfirmation() {
    // The window stops taking taps before it plays out, so that a button can't be hit again during
    // the animation. The object is hidden only after the clip has run back.
    confirmBuyNewTowerObj->Find("BackGroup")->SetBlocksRaycasts(false);
    confirmBuyNewTowerObj->PlayBackward({}, {this, [this] { confirmBuyNewTowerObj->SetActive(false); }});
}

void ChoseTowerPanel::Buy() {
    const int cost = Buildings::Row(m_Offered).UnlockCostDiamond;
    // Both conditions are tested at the tap itself. If either fails, nothing is charged and the
    // window stays open.
    if (!Buildings::IsForSale(m_Offered) || !GameController::EnoughDiamond(cost)) return;
    Buildings::ReportDiamondBuilding(m_Offered, "buy");
    GameController::SubDiamond(cost);
    // The unlock is recorded before the change to the building begins; closing the window is
    // handed on as that change's callback.
    GameDataUtils.m_UnlockTowerDataList.at(m_Offered).IsUnlock = true;
    Buildings::ChangeTo(m_Offered, {this, &ChoseTowerPanel::CloseConfirmation});
}
