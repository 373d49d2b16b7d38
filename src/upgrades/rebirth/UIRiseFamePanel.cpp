/*
 * Shows the fame held and the fame a rebirth would add, lays out the career strip, and sells a
 * rebirth's fame for diamonds. Awake wires the buttons and fills the two lists once. Each opening
 * then rewrites the figures, moves the strip, where there is one, to the best building reached,
 * and starts a refresh under the key kRefresh, which OnExitMoveType ends. The rebirth button opens
 * the contract and hands it this page, so that the contract can call DontReSetClick. From there
 * control passes through DontReSet and the rebirth show to AfterDontReSet, which closes both
 * panels.
 */
#include "upgrades/rebirth/UIRiseFamePanel.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Figure.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "framework/events/CEventMonitor.h"
#include "framework/loop/LogicScheduler.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "state/SplitBigIntegerText.h"
#include "upgrades/rebirth/FameFigures.h"
#include "upgrades/rebirth/UIRiseFameScrollViewItem.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UIRiseFamePanel);

namespace {

constexpr char kRefresh[] = "LoopUpdateShowNextPrestige";
constexpr char kStrip[] = "RiseFameBackGroup/Scroll View";
constexpr char kUncle[] = "RiseFameBackGroup/SkeletonFameUncle";
constexpr char kBubble[] = "RiseFameBackGroup/SkeletonFameUncle/CanReSetTips";

/// The strip: the distance between its buildings, and the wait before and the time of its scroll.
constexpr float kItemPitch = 311;
constexpr float StartDelay = 0.5f;
constexpr float MoeveDur = 0.5f;
/// The scale of the buildings' `bar` values, in the main world and in the others.
constexpr float kLongCareer = 180;
constexpr float kShortCareer = 80;

/// The steps of the rebirth guide that explain this page.
constexpr int kFirstGuidePage = 1;
constexpr int kLastGuidePage = 3;
constexpr float kNewTowerBannerSeconds = 2;

// Earnings of exactly UnlockMoney are enough.
bool IsReached(const TowerUnlockDataInfo& tower) { return tower.UnlockMoney <= GameDataUtils.m_LifetimeEarnings; }

// Returns a reference so that UnLockTower can set the flag as well as read it. The tower's Id is
// the index into the list, and at() throws if it lies outside.
bool& IsUnlocked(const TowerUnlockDataInfo& tower) { return GameDataUtils.m_UnlockTowerDataList.at(tower.Id).IsUnlock; }

/// The bar values are places along the row of buildings, from its left edge to its right, on a scale of `length`. The
/// track, and the fill inside it, stop short of the row's ends by their margins, so the slider covers only the part of
/// the scale beside its fill, and the fill reaches the middle of each building's stop.
void SetCareerScale(Slider& career, const Node& buildings, float length) {
    // With a row from 0 to 1800 and a length of 180, one unit of screen is worth 0.1. A fill from
    // 40 to 1750 then gives the range 4 to 175. A bar value of 90 lies 86/171 of the way along the
    // fill, at 40 + 860 = 900, which is the middle of the row.
    const Rect row = buildings.ScreenRect();
    const Rect fill = career.Find("Fill")->ScreenRect();
    const float perUnit = length / row.Width();
    career.SetRange((fill.min.x - row.min.x) * perUnit, length - (row.max.x - fill.max.x) * perUnit);
}

void ShowWhole(const Ref<SplitBigIntegerText>& label, const BigInteger& value, bool isPercentage = false) {
    label->SetText(FameFigures::Shown(value), false, isPercentage, false, true);
}

}  // namespace

void UIRiseFamePanel::Awake() {
    OnClick("RiseFameBackGroup/CloseButton", [this] {
        FameFigures::Report("reset_close_click");
        CloseThisPanel();
    });
    OnClick("RiseFameBackGroup/HelpButton", [] { Game().OpenReSetHelpPanel(); });
    OnClick("RiseFameBackGroup/ReSetBackGroup/RiseFameButton", &UIRiseFamePanel::OnRiseClick);
    Events::AddKeyEventListener("CloseRiseFamePanel", {this, &UIRiseFamePanel::CloseThisPanel});
    Events::AddKeyEventListener("OpenCloseDisPlayGuideOBJ", {this, &UIRiseFamePanel::OpenCloseDisPlayGuideOBJ});
    BuildCareerStrip();
}

void UIRiseFamePanel::OpenUpdatePanelInfo(bool playAnim) {
    FameFigures::Report("reset_win_appear");
    if (FameFigures::IsRebirthWorthwhile()) Game().OpenCloseMenuRiseRedPoint(false);
    if (!playAnim) SkipOpening();
    ShowFameHeld();
    // In an event world ItemList is empty. ShowCareer indexes both lists without a check, so it
    // may run only when there are items.
    if (!ItemList.empty()) ShowCareer();
    Scheduler().Loop({this, &UIRiseFamePanel::UpdateShowNextPrestige}, 1, kRefresh);

    const int guideStep = GameDataUtils.GuideProgress(GuideType::rebirth).StepIndex;
    const bool isGuided = guideStep >= kFirstGuidePage && guideStep <= kLastGuidePage;
    Find(kBubble)->SetActive(FameFigures::IsRebirthWorthwhile() && !isGuided);
    if (isGuided) MapRoot::ForceOpenRebirth();
}

void UIRiseFamePanel::OnEnter() {
    Events::DisPatchEvent("ReSetRebirthIsRedCD");
    MenuPageView::OnEnter();
    // OnRiseClick hides the figure, so each entry has to show it again and choose its animation
    // anew.
    CheckMainFameUncleSkeleton();
}

void UIRiseFamePanel::OnExitMoveType() {
    MenuPageView::OnExitMoveType();
    Scheduler().UnSchedule(kRefresh);
}

void UIRiseFamePanel::CloseThisPanel() {
    Game().CloseCurrentPanel();
    Events::DisPatchEvent("CloseMenuButtonDynamic");
}

void UIRiseFamePanel::OpenCloseDisPlayGuideOBJ(const CEventObj& request) {
    Find("RiseFameBackGroup/ReSetBackGroup")->SetActive(request.isOn);
}

// ---- The figures ----

void UIRiseFamePanel::ShowFameHeld() const {
    const BigInteger fame = GameController::TotalPrestige();
    // The stored rate is in tenths of a percent: 20 makes 2% for each point, and 150 points of
    // fame then show a total of 300%.
    const BigInteger percentPerPoint = GameDataUtils.m_PrestigeConversionProfitMul / 10;
    ShowWhole(Find<SplitBigIntegerText>("RiseFameBackGroup/PrestigeText"), fame);
    SetText("RiseFameBackGroup/PrestigeMultText", percentPerPoint.ToString() + "%");
    ShowWhole(Find<SplitBigIntegerText>("RiseFameBackGroup/TotalPrestigeMultText"), fame * percentPerPoint, true);
}

void UIRiseFamePanel::UpdateShowNextPrestige() {
    ShowWhole(Find<SplitBigIntegerText>("RiseFameBackGroup/ReSetBackGroup/GetPrestigeText"), FameFigures::ToGain());
    // The clip is started only when it is not already running, so the refresh leaves a running one
    // alone. When a rebirth stops being worthwhile, the button is put back to the pose at time 0.
    const Ref<Animation> attention = Find<Animation>("RiseFameBackGroup/ReSetBackGroup/RiseFameButton");
    if (!FameFigures::IsRebirthWorthwhile()) {
        attention->Pose({}, 0);
    } else if (!attention->IsPlaying()) {
        attention->Play();
    }
}

void UIRiseFamePanel::CheckMainFameUncleSkeleton() const {
    OpenCloseFameUncle(true);
    Find(kUncle)->GetInChildren<Figure>()->Play(FameFigures::IsRebirthWorthwhile() ? "Happy" : "idle", true);
}

void UIRiseFamePanel::OpenCloseFameUncle(bool shown) const { Find(kUncle)->SetActive(shown); }

void UIRiseFamePanel::OnRiseClick() {
    FameFigures::Report("reset_resetBtn_click");
    Game().OpenRiseWarningPanel(this);
    Find(kBubble)->SetActive(false);
    OpenCloseFameUncle(false);
}

// ---- The career strip ----

void UIRiseFamePanel::BuildCareerStrip() {
    const bool hasCareer = !GameDataUtils.IsEventWorld();
    Find(kStrip)->SetActive(hasCareer);
    Find("RiseFameBackGroup/Festival")->SetActive(!hasCareer);

    const Ref<Node> content = Find<ScrollRect>(kStrip)->Content();
    const std::string itemPath =
        "Prefabs/UI/Item/World_" + std::to_string(GameDataUtils.CurrentWorld) + "/RiseFameScrollViewItem";
    for (const TowerUnlockDataInfo& tower : GameDataUtils.TowerUnlockInfoData) {
        if (tower.UnlockType != "Money") continue;
        // Collected before the check for a career, because UnLockTower walks this list in event
        // worlds too. Where there is a career, both lists grow together, so one index fits both.
        TowerUnlockDataMoneyList.push_back(tower);
        if (!hasCareer) continue;
        ItemList.push_back(Instantiate<UIRiseFameScrollViewItem>(itemPath, content->Find("ItemLayOut")));
        ItemList.back()->ConfigTower(tower.Id, tower);
    }
    // The buildings reach out under the viewport's margins to the box's edges, and the strip, with the track along
    // it, is shorter by those margins: at either end of the scroll the track's round end then rests at the margin.
    const float margins = Find(kStrip)->Size().x - content->Parent()->Size().x;
    // Ten buildings with margins of 40 in all make a strip of 3110 - 40 = 3070.
    content->SetSizeDelta({kItemPitch * static_cast<float>(ItemList.size()) - margins, content->SizeDelta().y});
}

void UIRiseFamePanel::ShowCareer() {
    // The last building reached wins, and the first one stands in when none is. With prices of 0,
    // 100 and 1000 and earnings of 500, the index is 1.
    int SliderValueIndex = 0;
    for (int index = 0; index < std::ssize(TowerUnlockDataMoneyList); ++index) {
        if (IsReached(TowerUnlockDataMoneyList[index])) SliderValueIndex = index;
    }
    const TowerUnlockDataInfo& reached = TowerUnlockDataMoneyList[SliderValueIndex];

    const Ref<Node> content = Find<ScrollRect>(kStrip)->Content();
    const Ref<Slider> career = content->Find<Slider>("CareerSlider");
    SetCareerScale(*career, *content->Find("ItemLayOut"),
                   GameController::CurrentWorldIsNewWorld() ? kShortCareer : kLongCareer);
    career->SetValue(static_cast<float>(reached.bar));

    for (const Ref<UIRiseFameScrollViewItem>& item : ItemList) {
        // The badge may still be on another building from an earlier opening, so each item is
        // cleared before one is marked.
        item->CloseNewTower();
        item->UpdateMoneyText();
        item->SetUnlockIcon();
    }
    if (!IsUnlocked(reached)) ItemList[SliderValueIndex]->OpenNewTower();
    ScrollCareerTo(SliderValueIndex);
}

// Buildings of other unlock types are passed over without ending the run. If 0 and 1 are unlocked,
// 2 costs diamonds and 3 is still locked, the result is 1. It is 0 when not even the first is
// unlocked.
int UIRiseFamePanel::GetCurrentMinTower() {
    int last = 0;
    for (const TowerUnlockDataInfo& tower : GameDataUtils.TowerUnlockInfoData) {
        if (tower.UnlockType != "Money") continue;
        if (!GameDataUtils.m_UnlockTowerDataList.at(tower.Id).IsUnlock) break;
        last = tower.Id;
    }
    return last;
}

void UIRiseFamePanel::ScrollCareerTo(int index) {
    const Ref<ScrollRect> strip = Find<ScrollRect>(kStrip);
    // Leftover movement of the list, or the tween of an earlier opening that is killed below,
    // would pull the content away from the start position set here.
    strip->StopMovement();
    strip->Content()->SetAnchoredPosition({});
    // The building comes to rest in the middle, as far as the strip's ends allow.
    const float scrollable = std::max(strip->Content()->Size().x - strip->Viewport()->Size().x, 0.0f);
    // Moving by one building fewer than the index leaves one building's width before the target.
    // With a strip of 3070 and a viewport of 893, scrollable is 2177: index 0 gives -311, raised
    // to 0, index 4 gives 933, and index 9 gives 2488, cut to 2177. The max above keeps the upper
    // bound from falling below 0, since std::clamp needs its bounds in order.
    const float distance = std::clamp(kItemPitch * static_cast<float>(index - 1), 0.0f, scrollable);
    m_Scroll.Kill();
    m_Scroll = Tween::Move(strip->Content(), {-distance, 0}, MoeveDur).SetDelay(StartDelay).SetEase(Ease::Linear);
}

// ---- Fame for diamonds ----

void UIRiseFamePanel::DontReSetClick() {
    FameFigures::Report("reset_diamond_click");
    // Read once and carried through the dialog, so that DontReSet charges the same kind of price,
    // full or discounted, as the player was shown, even if the discount ends meanwhile.
    const bool isDiscounted = FameFigures::IsDiscounted();
    const int price = FameFigures::DiamondPrice(isDiscounted);
    if (!GameController::EnoughDiamond(price)) {
        FameFigures::Report("reset_diamondTips_appear");
        Game().OpenNoEnoughtDiamondPanel([] { FameFigures::Report("reset_diamondTips_cancel"); },
                                         [] { FameFigures::Report("reset_diamondTips_sure"); });
        return;
    }
    const auto confirm = [this, isDiscounted] {
        isDiscounted ? GameController::GAEventNoKey("resetevent_diamondWin_sure")
                     : FameFigures::Report("reset_diamondWin_sure");
        DontReSet(isDiscounted);
    };
    Game().OpenEnoughtDiamondPanel(
        "Fame_0", {this, confirm}, [] { FameFigures::Report("reset_diamondWin_cancel"); }, std::to_string(price),
        GameDataUtils.GetTillholdMoneyMode(FameFigures::ToGain(), false, true));
}

void UIRiseFamePanel::DontReSet(bool isdiscount) {
    GameController::SubDiamond(FameFigures::DiamondPrice(isdiscount));
    Game().DontReSetRise();
    Game().RebirthResetDataWithDiamond();
    // The buildings earned are unlocked before the show, which a player may quit.
    const bool canNewTowerTipsApper = UnLockTower();
    Game().OpenReSetAnimPanel({this, [this, canNewTowerTipsApper] { AfterDontReSet(canNewTowerTipsApper); }}, false);
}

void UIRiseFamePanel::AfterDontReSet(bool canNewTowerTipsApper) {
    Game().ClosePanelNotAnim("UI_RiseWarningPanel");
    CloseAtOnce();
    const auto onArrival = [canNewTowerTipsApper] {
        if (canNewTowerTipsApper) Game().ApperTopNewTowerTips(kNewTowerBannerSeconds);
        if (GameDataUtils.m_ReSetCount != 1) Game().OpenGetMorePrestigePanel();
    };
    // The callback is bound to Game() and holds its own copy of the flag, so it does not lean on
    // this page, which has just been closed.
    Events::DisPatchEvent("ReSetCameraPosToStart", {.callback = {&Game(), onArrival}});
}

bool UIRiseFamePanel::UnLockTower() const {
    GameController::ChangeToMaxTower();
    bool anyNew = false;
    for (const TowerUnlockDataInfo& tower : TowerUnlockDataMoneyList) {
        // Stopping at the first building out of reach relies on the list running from the lowest
        // price to the highest.
        if (!IsReached(tower)) break;
        // The exchange sets the flag and yields its old value, and |= runs it for each building
        // reached, where || would stop at the first new one. With three reached and flags of true,
        // true, false, the third is set and the result is true.
        anyNew |= !std::exchange(IsUnlocked(tower), true);
    }
    return anyNew;
}
