/*
 * Carries out the purchases of the upgrade panel in its three currencies. A manager is bought at
 * once, while a dear fame upgrade or a counselor level is parked in fields of the panel
 * (fameIndex, lineId, ticketsCost) until it is confirmed. The closing step of each kind checks the
 * balance, takes the price, records the purchase in GameDataUtils.PlayerUpgradeData and applies
 * its effect through the MapRoot hub or an event. The quick-buy buttons run those same closing
 * steps over lists of rows, so a row that is already bought or no longer affordable is skipped.
 */
#include <algorithm>
#include "engine/core/Strings.h"
#include "events/missions/MissionController.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "social/sharing/SharePrompts.h"
#include "state/GameDataUtils.h"
#include "upgrades/UpgradeTargets.h"
#include "upgrades/lists/CounselorUpgradeController.h"
#include "upgrades/panel/QuickBuyBar.h"
#include "upgrades/panel/UIUpgradePanel.h"
#include "world/hub/MapRoot.h"

namespace {

/// An upgrade that costs more than this share of the fame held asks first.
constexpr int kCheapFamePerMille = 10;

/// The managers whose share prompt comes only once, in the main world and in the others.
constexpr std::array kMainWorldFirsts{1, 18, 20, 32};
// Must stay as long as the main world's list: ShowManagerPanel binds one of the two through a
// conditional expression, which needs a single std::array type. A row's position here is also part
// of its saved key, so reordering the rows changes which prompts count as shown.
constexpr std::array kOtherWorldFirsts{14, 16, 17, 32};
/// A manager's share prompt weighs this more than the manager's row: the later manager still wins, none weighs the 1
/// of a prompt that is not shown when it is alone, and the money prompts (90 and up) still outweigh them all.
constexpr int kManagerPromptWeight = 10;

// Also guards against -1, the mark for no pending upgrade. std::ssize is signed, so the comparison
// with a negative row stays correct.
bool IsForSale(const std::vector<bool>& bought, int row) {
    return row >= 0 && row < std::ssize(bought) && !bought[row];
}

void RunLineByItself(int line) {
    Events::DisPatchEvent("OpenProductionAuto", {.ProductionID = line});
    if ((line == 1 || line == 2) && GameDataUtils.m_ReSetCount == 0 && GameDataUtils.IsMainWorld()) {
        GameController::GAEvent("newPlayer_autoVIP_line" + std::to_string(line + 1));
    }
}

// A FameBoost ignores the manager's own target and covers all lines. A type that matches none of
// these strings has no effect, though the manager is still paid for and recorded.
void ApplyManager(const VipUpgradeData& manager) {
    MapRoot& hub = *Game().m_MapRoot;
    const int target = manager.vipTargetProductID;
    if (manager.VipType == "ProfitBoost") hub.AddLastingBuff("VIPProfit", manager.VipPower, target);
    if (manager.VipType == "FameBoost")
        hub.AddLastingBuff("PrestigeProfit", manager.VipPower, UpgradeTargets::kAllLines);
    if (manager.VipType == "ReducePrice") hub.AddLastingBuff("VIPDiscount", manager.VipPower, target);
    if (manager.VipType == "AutoCollect") RunLineByItself(target);
}

// Shares the buff names PrestigeProfit and VIPDiscount with the managers, so a change to either
// name has to be made in both functions. AddCount needs a line of its own and is skipped for a
// negative target.
void ApplyFameUpgrade(const FameUpgradeData& upgrade) {
    MapRoot& hub = *Game().m_MapRoot;
    const int target = upgrade.TargetProductID;
    if (upgrade.Type == "ProfitBoost") hub.AddLastingBuff("PrestigeUpProfit", upgrade.Power, target);
    if (upgrade.Type == "FameBoost") hub.AddLastingBuff("PrestigeProfit", upgrade.Power, UpgradeTargets::kAllLines);
    if (upgrade.Type == "ReducePrice") hub.AddLastingBuff("VIPDiscount", upgrade.Power, target);
    if (upgrade.Type == "AddCount" && target >= 0) hub.AddLastingBuff("AddExtraLevel", upgrade.Power, target);
}

// Both flags are true until their event has been sent. The second purchase is tested before the
// first: on the very first one GA_FirstBuyAdvisor is still true, so the short circuit leaves
// GA_SecondBuyAdvisor untouched. In the reverse order one purchase would be reported as both.
void ReportCounselor(int line, int level) {
    const auto reportByWorld = [](const std::string& key) { GameController::GAEvent_ByWorld(true, key); };
    const std::string number = std::to_string(line + 1);
    if (!GameDataUtils.GA_FirstBuyAdvisor && std::exchange(GameDataUtils.GA_SecondBuyAdvisor, false)) {
        GameController::GAEventNoKey("advisor_secondBuy_line" + number);
    }
    if (level == 1 && std::exchange(GameDataUtils.GA_FirstBuyAdvisor, false)) {
        GameController::GAEvent("newPlayer_advisor_buyFirst");
        reportByWorld("advisor_firstBuy_line" + number);
    }
    reportByWorld(Strings::Format("advisor_line{0}_lv{1}", number, level));
}

}  // namespace

// ---- Managers ----

void UIUpgradePanel::BuyVip(const CEventObj& request) {
    const int target = GameDataUtils.VipUpgradeDataInfoList.at(request.BoughtVipIndex).vipTargetProductID;
    buyVip(request.BoughtVipIndex);
    Events::DisPatchEvent("VipUpgradeControllerupScrollItem");
    GameController::PlayWorldSound("VIPVoice_" + std::to_string(UpgradeTargets::Ordinal(target)));
}

void UIUpgradePanel::ClickBtnQuickBuyVip() {
    // Works on a copy, so the loop stays valid even if a purchase leads to the list being rebuilt.
    if (const std::vector<int> affordable = GameDataUtils.VipCanQuickBuyList; !affordable.empty()) {
        GameController::PlayWorldSound("PatronVoice_3");
        for (const int row : affordable) buyVip(row);
        Game().m_MapRoot->VipAllCost = 0;
        Events::DisPatchEvent("VipUpgradeControllerupScrollItem");
    }
    m_ManagerBar->ShowCost(0);
}

// Shared by the single and the quick purchase. The money is checked for each manager because the
// ones before it in a quick buy have already lowered the balance.
void UIUpgradePanel::buyVip(int vipIndex) {
    PlayerUpgradeData& owned = GameDataUtils.PlayerUpgradeData;
    if (!IsForSale(owned.HadBoughtVipUpgrade, vipIndex)) return;
    const VipUpgradeData& manager = GameDataUtils.VipUpgradeDataInfoList.at(vipIndex);
    if (!GameController::EnoughMoney(manager.Price)) return;

    GameController::SubMoney(manager.Price);
    owned.HadBoughtVipUpgrade[vipIndex] = true;
    // Targets are shifted by kTargetOffset to become an index into the levels.
    ++owned.VipCurrentLevel.at(manager.vipTargetProductID + PlayerUpgradeData::kTargetOffset);
    Game().InstantiateVipList.push_back(manager.vipTargetProductID);
    ApplyManager(manager);
    GameController::ActivityDesignData_Statistics("event_firstManager");
    if (AreSharePromptsDue()) ShowManagerPanel(manager, vipIndex);
    MissionController::instance().SetProcess(MissionQuestType::managerUpgrade, 0, 0);
}

// ---- Fame upgrades ----

void UIUpgradePanel::BuyFame(const CEventObj& request) {
    if (!IsForSale(GameDataUtils.PlayerUpgradeData.HadBoughtFameUpgrade, request.BoughtFameIndex)) return;
    fameIndex = request.BoughtFameIndex;
    const BigInteger& price = GameDataUtils.FameUpgradeDataInfoList.at(fameIndex).Price;
    // With 50,000 fame the limit is 50,000 * 10 / 1000 = 500: a price of 500 is bought straight
    // away, 501 asks first. The multiplication has to come first, since 10 / 1000 alone is 0 in
    // int.
    if (price <= GameController::TotalPrestige() * kCheapFamePerMille / 1000) {
        ConfirmFameCostPanelBuyFameUpgrade();
    } else {
        Game().OpenConfirmFameCostPanel(fameIndex, price);
    }
}

void UIUpgradePanel::ConfirmFameCostPanelBuyFameUpgrade() {
    // Takes the pending row out before buying, so a second confirmation passes -1 and IsForSale
    // turns it down.
    buyFame(std::exchange(fameIndex, -1), false);
    CheckFameNum();
    Events::DisPatchEvent("FameUpgradeControllerupScrollItem");
}

void UIUpgradePanel::ClickBtnQuickBuyFame() {
    const std::vector<int> cheap = GameDataUtils.FameCanQuickBuyList;
    if (cheap.empty()) return;
    GameController::PlayWorldSound("PatronVoice_3");
    for (const int row : cheap) buyFame(row, true);
    CheckFameNum();
    Game().m_MapRoot->FameQuickCost = 0;
    checkQuickBuyFame();
    Events::DisPatchEvent("FameUpgradeControllerupScrollItem");
}

void UIUpgradePanel::buyFame(int index, bool isQuickBuy) {
    std::vector<bool>& bought = GameDataUtils.PlayerUpgradeData.HadBoughtFameUpgrade;
    if (!IsForSale(bought, index)) return;
    const FameUpgradeData& upgrade = GameDataUtils.FameUpgradeDataInfoList.at(index);
    if (!GameController::EnoughPrestige(upgrade.Price)) return;

    GameController::SubPrestige(upgrade.Price);
    GameController::ActivityDesignData_Statistics("event_firstFameUpgrade");
    bought[index] = true;
    // Written before the upgrade is applied, so that whatever reads the hub's shared event object
    // from then on finds this purchase's value and not the previous one's.
    Game().m_MapRoot->cEventObj.IsBuyAll = isQuickBuy;
    ApplyFameUpgrade(upgrade);
}

// ---- Counselors ----

void UIUpgradePanel::BuyCounselor(const CEventObj& request) {
    // Has to precede the cost lookup, which uses the current level as an index and has no entry to
    // offer beyond the last level.
    if (GameController::IsMaxCounselorLevel(request.BuyCounselorIndex)) return;
    lineId = request.BuyCounselorIndex;
    const int level = GameDataUtils.PlayerUpgradeData.CounselorCurrentLevelList.at(lineId);
    // The entry at the current level describes the next one. Going from level 2 to 3 reads the
    // price from entry 2; buyCounselor then raises the level to 3 and reads the multiplier from
    // entry 3 - 1 = 2, the same one.
    ticketsCost = GameDataUtils.m_ProductionLineCounselorCostDataList.at(lineId).at(level).ticketsCost;
    if (GameController::EnoughTicket(ticketsCost)) {
        Game().OpenUIUpgradePanelConfirmBuyCounselor(lineId);
    } else {
        Game().OpenUIUpgradeNotEnoughtTicket();
    }
}

void UIUpgradePanel::buyCounselor() {
    const int line = std::exchange(lineId, -1);  // one level for each request
    // The tickets may have been spent since the request, so the stored price is checked against
    // the balance again.
    if (line < 0 || !GameController::EnoughTicket(ticketsCost)) return;

    const int level = ++GameDataUtils.PlayerUpgradeData.CounselorCurrentLevelList.at(line);
    Game().InstantiatecounselorList.push_back(line);
    // From level 2 on the line already has a buff from the level before. It is ended first so that
    // the new multiplier replaces it instead of adding to it.
    if (level > 1) MapRoot::BuffOverDepachEvent("ConsultantProfit", line);
    Game().m_MapRoot->AddLastingBuff(
        "ConsultantProfit", GameDataUtils.m_ProductionLineCounselorCostDataList.at(line).at(level - 1).multipleNum,
        line);
    ReportCounselor(line, level);
    GameController::SubGoldTicket(ticketsCost);

    SetTicketsNum();
    m_CounselorList->InitCellData();
    Events::DisPatchEvent("UpdateCounselorMulNum", {.ProductionID = line});
}

// ---- Sharing ----

void UIUpgradePanel::ShowManagerPanel(const VipUpgradeData& manager, int vipIndex) {
    const bool isMainWorld = GameDataUtils.IsMainWorld();
    const std::string type = isMainWorld ? "Manager_0" : "Manager_1";
    const auto& firsts = isMainWorld ? kMainWorldFirsts : kOtherWorldFirsts;
    const auto first = std::ranges::find(firsts, vipIndex);

    for (const auto& [id, trigger] : GameDataUtils.shareItemInfoDict) {
        if (trigger.Type != type || trigger.Trigger_condition != vipIndex) continue;
        if (first != firsts.end()) {
            int& isStillToCome =
                GameDataUtils.isFirstReachDict[Strings::Format("{0}_{1}", type, first - firsts.begin() + 1)];
            // A nonzero value means the prompt has yet to come; reading it also clears it, so
            // hiring the manager again brings none. Row 20 in the main world is third in its list
            // and uses the key Manager_0_3. Were several prompts to match that row, only the first
            // would be queued.
            if (std::exchange(isStillToCome, 0) == 0) continue;
        }
        GameDataUtils.sharePanelInfoList.push_back({.callback2 = {&Game(), &GameController::OpenUIManagerSharePanel},
                                                    .parameter1 = trigger.ID,
                                                    .parameter2 = manager.vipTargetProductID,
                                                    .weight = kManagerPromptWeight + vipIndex});
    }
}
