/*
 * Finds the managers and fame upgrades the player can buy now, and turns the red dots on and off.
 * The purchase checks refill the quick-buy lists and move a row from Init to Reminder; a waiting
 * reminder lights the dot. Marking the rows as seen moves them to AlreadyReminder, so the same row
 * does not light it again until the lists are reset.
 */
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "upgrades/UpgradeTargets.h"
#include "world/hub/MapRoot.h"

namespace {

using Stage = MapRoot::RedPointStage;

/// The dots of the bottom menu, and those of the upgrade panel's tabs.
constexpr char kMenuDot[] = "CheckVipMenuRedPointState";
constexpr char kTabDot[] = "CheckTopRedPoint";

void SetDot(const char* dot, const char* type, bool on) {
    Events::DisPatchEvent(dot, {.isOpenRedPoint = on, .RedPointType = type});
}

// While the upgrade panel is current the menu's dot is left as it is; the tab's dot is set in
// either case.
void SetManagerDots(bool on) {
    if (GameController::GetCurrentPanelName() != "UI_UpgradePanel") SetDot(kMenuDot, "vip", on);
    SetDot(kTabDot, "vip", on);
}

// Only a row still at Init is moved, so one already seen stays quiet. Rows beyond the list are
// ignored, as before InitRedPointList has sized it.
void Remind(std::vector<Stage>& stages, size_t row) {
    if (row < stages.size() && stages[row] == Stage::Init) stages[row] = Stage::Reminder;
}

bool HasReminder(const std::vector<Stage>& stages) {
    return std::find(stages.begin(), stages.end(), Stage::Reminder) != stages.end();
}

// Rows still at Init are untouched and can raise a reminder later.
void MarkSeen(std::vector<Stage>& stages) {
    std::replace(stages.begin(), stages.end(), Stage::Reminder, Stage::AlreadyReminder);
}

}  // namespace

// The lists take their size from the upgrade tables, so those must be loaded first.
void MapRoot::InitRedPointList() {
    isOpenVipRedPoint = false;
    isOpenFameRedPoint = false;
    NewRedpointVipList.assign(GameDataUtils.VipUpgradeDataInfoList.size(), Stage::Init);
    NewRedpointFameList.assign(GameDataUtils.FameUpgradeDataInfoList.size(), Stage::Init);
}

void MapRoot::ResetRedpointList() {
    // This resets only the state; the events after it clear dots that are already showing.
    InitRedPointList();
    SetDot(kMenuDot, "vip", false);
    SetDot(kMenuDot, "Mail", false);
    SetDot(kTabDot, "fame", false);
}

// Fills the basket in table order. With 100 money and prices of 30, 50, 40 and 120, the first two
// make 80. The third no longer fits but still gets a reminder, being affordable alone. The fourth
// ends the search, which relies on prices rising along the table.
MapRoot::QuickBuy MapRoot::checkQuickBuyVip() {
    const auto& managers = GameDataUtils.VipUpgradeDataInfoList;
    auto& affordable = GameDataUtils.VipCanQuickBuyList;
    affordable.clear();
    BigInteger total;
    for (size_t row = 0; row < managers.size(); ++row) {
        if (GameDataUtils.PlayerUpgradeData.HadBoughtVipUpgrade.at(row)) continue;
        if (UpgradeTargets::IsOutOfReach(managers[row].vipTargetProductID)) continue;
        const BigInteger& price = managers[row].Price;
        if (!GameController::EnoughMoney(price)) break;
        if (GameController::EnoughMoney(total + price)) {
            total += price;
            affordable.push_back(static_cast<int>(row));
        }
        Remind(NewRedpointVipList, row);
    }
    return {total, !affordable.empty()};
}

void MapRoot::LoopCheckQuickBuyVip() {
    const auto check = [this] {
        // Runs before the purchase check, so a row that becomes affordable in this pass lights the
        // dot in the next.
        CheckVipMenuRedPointState();
        VipAllCost = checkQuickBuyVip().cost;
    };
    Scheduler().Loop({this, check}, 0.5f, "LoopCheckQuickBuy");
}

bool MapRoot::CheckVipMenuRedPointState() {
    // The flag limits the events to the change from off to on, although this is called on each
    // pass.
    if (!isOpenVipRedPoint && HasReminder(NewRedpointVipList)) {
        isOpenVipRedPoint = true;
        SetManagerDots(true);
    }
    return isOpenVipRedPoint;
}

void MapRoot::SetAlreadyReminderRedpointVipList() {
    // Without this step the next check would find the same reminders and light the dot again.
    MarkSeen(NewRedpointVipList);
    isOpenVipRedPoint = false;
    SetManagerDots(false);
}

MapRoot::QuickBuy MapRoot::CheckQuickBuyFame() {
    const auto& upgrades = GameDataUtils.FameUpgradeDataInfoList;
    auto& affordable = GameDataUtils.FameCanQuickBuyList;
    affordable.clear();
    // Spending fame lowers profit, so only upgrades that each cost a hundredth of it at most are suggested.
    const BigInteger budget = GameController::TotalPrestige() / 100;
    BigInteger total;
    for (size_t row = 0; row < upgrades.size(); ++row) {
        if (GameDataUtils.PlayerUpgradeData.HadBoughtFameUpgrade.at(row)) continue;
        if (UpgradeTargets::IsOutOfReach(upgrades[row].TargetProductID)) continue;
        // Each price is held against the whole budget, not the sum: 10,000 fame allows 100 per
        // upgrade, so prices of 60 and 90 are both suggested, for a total of 150.
        if (budget < upgrades[row].Price) break;
        total += upgrades[row].Price;
        affordable.push_back(static_cast<int>(row));
        Remind(NewRedpointFameList, row);
    }
    // Comes after the loop, so new reminders light the dot in the same pass, unlike the managers'
    // check.
    CheckFameMenuRedPointState();
    return {total, !affordable.empty()};
}

void MapRoot::LoopCheckQuickBuyFame() {
    Poll("LoopCheckQuickBuyFame", 1, [] {
        const QuickBuy offer = Instance()->CheckQuickBuyFame();
        // Stored on each pass, including the one that ends the poller.
        Instance()->FameQuickCost = offer.cost;
        return !offer.canBuy;
    });
}

bool MapRoot::CheckFameMenuRedPointState() {
    if (!isOpenFameRedPoint && HasReminder(NewRedpointFameList)) {
        isOpenFameRedPoint = true;
        SetDot(kMenuDot, "fame", true);
        SetDot(kTabDot, "fame", true);
    }
    return isOpenFameRedPoint;
}

// Unlike the managers' dots, both of these are cleared whichever panel is current.
void MapRoot::SetAlreadyReminderRedpointFameList() {
    MarkSeen(NewRedpointFameList);
    isOpenFameRedPoint = false;
    SetDot(kTabDot, "fame", false);
    SetDot(kMenuDot, "fame", false);
}
