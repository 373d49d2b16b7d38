/*
 * Presents the rebirth contract and carries out the player's choice. UpdateWaringPanelInfo fills
 * it at each opening and starts a loop that keeps NextProfits current until OnExitMoveType ends
 * it. That factor decides which buttons appear, whether a warning comes first and the Patron's
 * mood. The rebirth button leads to the warning, the video offer or an immediate rebirth, while
 * the diamond button passes the request back to the fame page.
 */
#include "upgrades/rebirth/WarningPanel.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Figure.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "framework/loop/LogicScheduler.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "state/GameDataUtils.h"
#include "state/SplitBigIntegerText.h"
#include "upgrades/rebirth/FameFigures.h"
#include "upgrades/rebirth/PreventReSetPanel.h"
#include "upgrades/rebirth/UIRiseFamePanel.h"

REGISTER_COMPONENT(WarningPanel);

namespace {

constexpr char kRefresh[] = "LoopUpdateNextProfits";
constexpr char kGrowthText[] = "BackGroup/ProfitTipsBackGroup/NextProfitsText";
constexpr char kBubble[] = "RiseFameSuggestPanel";
constexpr double kMostGrowthShown = 9999;

}  // namespace

void WarningPanel::Awake() {
    m_Uncle = Find("Uncle");
    preventReSetPanel = Find<PreventReSetPanel>("PreventReSetPanel");
    preventReSetPanel->Init(this);
    Find("BackGroup/TowerTipsBackGroup")->SetActive(!GameDataUtils.IsEventWorld());
    Find("BackGroup/Festival")->SetActive(GameDataUtils.IsEventWorld());

    OnClick("BackGroup/CloseButton", &WarningPanel::Close, "sfx_PopupClose");
    OnClick("BackGroup/NotReadyPanel/BackButton", &WarningPanel::Close, "sfx_PopupClose");
    OnClick("BackGroup/ReadyPanel/ReSetButton", &WarningPanel::OpenReSetPanel);
    OnClick("BackGroup/ReadyPanel/DontReSetButton", &WarningPanel::AskForDiamondFame);
}

void WarningPanel::UpdateWaringPanelInfo(const Ref<UIRiseFamePanel>& famePanel) {
    FamePanel = famePanel;
    CheckDiscountEvent();
    Scheduler().Loop({this, &WarningPanel::UpdateNextProfits}, 1, kRefresh);
    Find<SplitBigIntegerText>("BackGroup/PrestigeText")->SetText(FameFigures::ToGain(), false, false, false, true);
    // Reads NextProfits, so UpdateNextProfits has to be set going first.
    ShowReadiness();
    OpenClosePreventReSetPanel(false);
    CheckNewTowerInfo();
}

void WarningPanel::OnExitMoveType() {
    AnimatedView::OnExitMoveType();
    Scheduler().UnSchedule(kRefresh);
}

// ---- The contract ----

void WarningPanel::CheckDiscountEvent() const {
    const Ref<Text> fullPrice = Find<Text>("BackGroup/ReadyPanel/DontReSetButton/DontReSetButtonText_1");
    const bool isDiscounted = FameFigures::IsDiscounted();
    // Both prices are written each time, and the discount only decides whether the second one and
    // the mask over the first are visible.
    fullPrice->SetText(std::to_string(FameFigures::DiamondPrice(false)));
    fullPrice->Find("DiscountMask")->SetActive(isDiscounted);
    fullPrice->Find("DiscountText")->SetActive(isDiscounted);
    fullPrice->Find<Text>("DiscountText")->SetText(std::to_string(FameFigures::DiamondPrice(true)));
}

void WarningPanel::UpdateNextProfits() {
    // The cap applies to the stored factor, but the floor of 1 only to the text. A factor of 0.4
    // reads as 1 on the label and still counts as 0.4 in ShowReadiness.
    NextProfits = std::min(Game().NextPrestigeMut, kMostGrowthShown);
    SetText(kGrowthText, GameState::StrIgnoreZore(Strings::Fixed(std::max(NextProfits, 1.0), 1)) + "X");
}

// A factor of 1 or less leaves only the way back. A larger one that is still below
// kWorthwhileGrowth offers the rebirth but arms the warning. The loop refreshes only the number,
// so this choice stands until the next opening.
void WarningPanel::ShowReadiness() {
    const bool gainsAnything = NextProfits > 1;
    Find("BackGroup/ReadyPanel")->SetActive(gainsAnything);
    Find("BackGroup/NotReadyPanel")->SetActive(!gainsAnything);

    PreventReSet = NextProfits < FameFigures::kWorthwhileGrowth;
    Find(kBubble)->SetActive(PreventReSet);
    Find(kBubble)->Find<Text>("RiseFameSuggestText")->SetKey(gainsAnything ? "Famouswarning" : "NotFamous");
    const Ref<Animation> attention = Find<Animation>(kGrowthText);
    PreventReSet ? attention->Pose({}, 0) : attention->Play();
}

void WarningPanel::CheckNewTowerInfo() const {
    const Ref<Node> block = Find("BackGroup/TowerTipsBackGroup");
    // Awake switches this block off in event worlds, which have no building to announce.
    if (!block->IsActiveSelf()) return;
    const auto show = [&block](std::string_view picture, int tower) {
        block->Find<Image>(picture)->SetSprite(GameController::LoadTowerSpriteTypeSp(tower).TowerIcon);
    };
    const int reachable = GameController::CheckUnLockTowerIndex();
    // With a highest building of 2 and 4 within reach, the panel with both pictures is shown. At
    // equal numbers it is the one with the current building alone.
    const bool isNew = GameDataUtils.m_CurrentTowerMax < reachable;
    block->Find("HasNewTowerPanel")->SetActive(isNew);
    block->Find("NotNewTowerPanel")->SetActive(!isNew);
    show("HasNewTowerPanel/CurrentTower", UIRiseFamePanel::GetCurrentMinTower());
    show("HasNewTowerPanel/NextTower", reachable);
    show("NotNewTowerPanel/CurrentTower", UIRiseFamePanel::GetCurrentMinTower());
}

// ---- The Patron ----

void WarningPanel::ApplyFameUncleAnim() const {
    // Also brings the Patron back from the place that OpenClosePreventReSetPanel gives him.
    SetFameUnclePrant("UnclePoint_1");
    PlayFameUncleAnim(NextProfits < FameFigures::kWorthwhileGrowth ? FameUncleAnimName::anger
                                                                   : FameUncleAnimName::Happy);
}

void WarningPanel::PlayFameUncleAnim(FameUncleAnimName animation) const {
    // The names follow the order of FameUncleAnimName, whose value is the index here, so a change
    // to one needs the same change to the other.
    constexpr std::array<std::string_view, 4> kNames{"idle", "anger", "anger1", "Happy"};
    const std::string_view name = kNames.at(static_cast<size_t>(animation));
    const Ref<Figure> figure = m_Uncle->Find<Figure>("SkeletonFameUncle");
    // A figure already playing this animation is left to run on, not started over.
    if (figure->CurrentAnimation() != name) figure->Play(name, true);
}

void WarningPanel::SetFameUnclePrant(std::string_view place) const {
    m_Uncle->SetParent(Find(place));
    // Comes after the change of parent, because the position is measured from the new one.
    m_Uncle->SetLocalPosition({});
}

void WarningPanel::OpenClosePreventReSetPanel(bool isOpen) {
    if (!isOpen) return preventReSetPanel->ClosePanel();
    preventReSetPanel->OpenPanel();
    SetFameUnclePrant("PreventReSetPanel/UnclePoint_2");
}

// ---- The buttons ----

void WarningPanel::OpenReSetPanel() {
    // The exchange disarms the warning as it is shown, so the next press goes on to the rebirth.
    // ActOnce is asked last, so it is used up only when the rebirth starts right here.
    if (std::exchange(PreventReSet, false)) {
        Find(kBubble)->SetActive(false);
        OpenClosePreventReSetPanel(true);
    } else if (Sdk().HasVideoADS()) {
        Game().OpenReSetPanel(false);
    } else if (ActOnce()) {
        ReSetData();
    }
}

void WarningPanel::ReSetData() {
    // The order matters: the offline money is paid before the next fame is worked out, and that
    // fame is added before the reset.
    Game().PayDeferredOfflineMoney();
    Game().MathfNextPrestige();
    GameController::ADDExtraPrestige(GameController::FirstRebirthBonus());
    GameController::ADDPrestige(GameDataUtils.m_NextPrestige);
    Game().ReSetData();
    // Unlike the others, this rebirth moves into the best building earned even if that is not a new one.
    if (!Game().hasNewTower) GameController::MoveUpToTower(GameDataUtils.m_CurrentTowerMax);
    Game().PlayRebirth(Game().hasNewTower);
}

void WarningPanel::AskForDiamondFame() const {
    if (!FamePanel) return Log::Error("The rebirth contract was opened without the fame page");
    FamePanel->DontReSetClick();
}
