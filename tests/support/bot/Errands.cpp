/*
 * Carries out side tasks through the pointer, one function to a task. Each first asks the game's
 * state or a button whether the task is on offer, then presses its way through the panels and
 * gives up quietly at the first press that fails. Nothing is returned and panels may stay open, so
 * the caller has to go home before the next errand.
 */
#include "support/bot/Errands.h"

#include "engine/scene/Scene.h"
#include "events/pass/BattlePass.h"
#include "game/controller/GameController.h"
#include "rewards/equipment/EquipmentRules.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "support/bot/Advice.h"
#include "support/bot/Hands.h"
#include "upgrades/lists/CounselorUpgradeCell.h"

namespace Errands {
namespace {

// Added to the price before asking whether the player can pay: an offer at 100 diamonds is bought
// only with 150 in hand.
constexpr int kDiamondReserve = 50;
constexpr int kMostPresses = 16;
/// A wheel's spin or a video takes no longer than this to show its result.
constexpr float kSecondsOfSuspense = 10;

const NewPlayerGuideData& Unlocked() { return GameDataUtils.m_NewPlayerGuideData; }

bool HasChests() { return GameController::IsOneWorld() && Unlocked().UnlockChest; }

// Both conditions must hold: with a limit of 3, a third use needs a count of 2 and a cooldown that
// has run out.
bool IsReady(CDType type) {
    const NetWorkCDData record = GameDataUtils.GetNetWorkCDData(type);
    return record.DailyUseCount < record.DailyUseLimit && record.CurrentCD <= 0;
}

// Each press waits up to about 0.6 seconds for the button to come back. The cap ends the loop even
// if the button stays enabled for good.
void PressWhileItLasts(Hands& hands, std::string_view path) {
    for (int presses = 0; presses < kMostPresses && hands.Press(path, 0.6f);) ++presses;
}

template <class T>
std::vector<Ref<T>> Shown() {
    return Scene::Get().Root().GetAllInChildren<T>();
}

}  // namespace

void LookAround(Hands& hands) {
    // A StepIndex of 0 means that the guide has not begun. Opening the panel gives it the chance
    // to appear, and going home then follows it.
    const auto isNew = [](GuideType guide) { return GameDataUtils.GuideProgress(guide).StepIndex == 0; };
    const auto look = [&hands](std::initializer_list<std::string_view> way) {
        hands.PressAll(way);
        hands.WaitForPanel("PlayerGuideController", 1);
        hands.GoHome();
    };
    if (isNew(GuideType::booster) && Unlocked().UnlockLine4) look({"btnPropeller"});
    if (isNew(GuideType::exchangeGoldTickets) && Unlocked().UnlockCounselor) look({"GoldTicketsButton"});
}

void CollectMail(Hands& hands) {
    if (Unlocked().UnlockLine6) hands.PressAll({"btnEmail", "UI_MailShowNewPanel/bg/introduce/btnDiamand"});
}

void DigForTreasure(Hands& hands) {
    if (HasChests() && IsReady(CDType::TreasureHunt))
        hands.PressAll({"TreasureHuntButton/Button", "InTreasureHuntButton"});
}

void Equip(Hands& hands) {
    if (!HasChests() || !EquipmentRules::GetCanEquiIndex()) return;
    if (EquipmentRules::Collection(EquipmentRules::SortOrder::ByEffect).empty()) return;
    hands.PressAll({"btnPropeller", "btnAsset", "CollectionItem(Clone)", "ProfitsBackGroup/UseButton"});
}

void HireCounselor(Hands& hands) {
    const std::optional<int> line = Advice::LineToCounsel();
    if (!line || !Unlocked().UnlockCounselor || GameDataUtils.IsEventWorld()) return;
    // PressInList calls this again after each scroll, so the cell is looked up among those present
    // at that moment. An empty result makes it scroll on.
    const auto find = [line]() -> Ref<Node> {
        for (const auto& cell : Shown<CounselorUpgradeCell>()) {
            if (cell->dataIndex == *line) return cell->Find("btnBuy");
        }
        return nullptr;
    };
    if (hands.PressAll({"btnUpgrade", "btnCounselor"}) && hands.PressInList(find)) hands.Press("btnYes");
}

void SpendDiamonds(Hands& hands) {
    const auto& offers = GameDataUtils.BoosterItemDataList;
    const auto offer = std::ranges::find(offers, "Multiple", &BoosterDataInfo::RewardType);
    if (!GameController::IsOneWorld() || !GameController::EnoughDiamond(offer->DiamondCost + kDiamondReserve)) return;
    const std::string button = fmt::format("boosterCell{}/btnBuy", offer->Id);
    if (hands.PressAll({"btnPropeller", "btnBooster"}) && hands.PressInList([&] { return Hands::ButtonAt(button); })) {
        hands.Press("btnYes");
    }
}

void UseProps(Hands& hands) {
    if (GameDataUtils.ConsumablePropsDir.empty() || !hands.Press("PropsBtn")) return;
    PressWhileItLasts(hands, "Click");
}

void ClaimMissions(Hands& hands) {
    if (GameDataUtils.IsEventWorld() && hands.Press("MissionButton")) PressWhileItLasts(hands, "AwardButton");
}

void ClaimPassRewards(Hands& hands) {
    if (!BattlePass::FirstWaitingLevel() || !hands.Press("BattlePassBtn", 0)) return;
    PressWhileItLasts(hands, "btn_Normal");
}

void BoostProfits(Hands& hands) {
    if (!hands.Press("MainBuffButton", 0) || !hands.Watch("WatchADSButton")) return;
    hands.Press("btn_Reward", 0);
}

void SpinWheel(Hands& hands) {
    if (!IsReady(CDType::Turntable) || !hands.Press("Grid2/TurntableButton", 0)) return;
    // A spin that is enabled within a second is taken without a video; otherwise the video comes
    // first and the wheel is pressed after it. Waiting for the reward panel keeps the caller from
    // going home in mid-spin.
    if (!hands.Press("WhirlButton", 1) && !(hands.Watch("WatchADSButton") && hands.Press("WhirlButton"))) return;
    hands.WaitForPanel("UI_TurntableRewardPanel", kSecondsOfSuspense);
}

void OpenFreeChest(Hands& hands) {
    if (!HasChests() || !IsReady(CDType::FreeChest) || !hands.PressAll({"btnPropeller", "btnTreasure"})) return;
    if (hands.Press("btnOpenFreeChest")) hands.WaitForPanel("UI_OpenChestShowRewardPanel", kSecondsOfSuspense);
}

}  // namespace Errands
