/*
 * Carries out a rebirth: works out the fame to gain, pays it, resets the era's data and starts the
 * animation. ReSetGame, GetMorePrestige and DontReSetRise are three ways in; each pays deferred
 * offline money, refreshes the figures through MathfNextPrestige and adds the fame before EndEra
 * resets the data. The first two go through ReSetData, which also unlocks towers, while
 * DontReSetRise asks EndEra to keep the lines. The tower methods share m_CurrentTowerMax and
 * m_CurrentTowerIndex, and hasNewTower carries the unlock result from ReSetData to PlayRebirth.
 */
#include "engine/core/Log.h"
#include "framework/events/CEventMonitor.h"
#include "framework/panels/WindowSwitch.h"
#include "game/controller/GameController.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "mainscreen/menu/UIMenuNavigation.h"
#include "production/views/row/UIProductionLineItem.h"
#include "production/views/tower/UIMainFactory.h"
#include "state/GameDataUtils.h"
#include "world/camera/CameraControllerTest.h"
#include "world/hub/MapRoot.h"

namespace {

/// Millionths of profit for each thousandth of fame: a shown point adds 2 %.
constexpr int ConversionProfitMul = 20;
// In thousandths, so 100 shown points: at 2 % each, the first rebirth adds 200 % profit.
constexpr int kFirstRebirthFame = 100'000;
constexpr int kVideoBonusPerMille = 200;
constexpr float kNewTowerBannerSeconds = 2;
/// The step of the rebirth guide that follows the rebirth itself.
constexpr int kRebirthGuideAftermath = 4;

// Fame of 50,000 gives 1000 + 50,000 * 20 / 1000 = 2000, twice the base profit. Multiplying before
// dividing keeps small amounts: 60 adds 1, where dividing first would add 0.
BigInteger ProfitPerMille(const BigInteger& fame) { return 1000 + fame * ConversionProfitMul / 1000; }

bool IsEarnedByMoney(const TowerUnlockDataInfo& tower) { return tower.UnlockType == "Money"; }

bool IsReached(const TowerUnlockDataInfo& tower) { return tower.UnlockMoney <= GameDataUtils.m_LifetimeEarnings; }

}  // namespace

void GameController::LoopMathfNextPrestige() {
    mLogicScheduler.Loop({this, &GameController::MathfNextPrestige}, 1, "LoopMathfNextPrestige");
}

void GameController::MathfNextPrestige() {
    GameDataUtils.m_NextPrestige = GameDataUtils.GetNextPrestige();
    NextProfitsBigint = GameDataUtils.m_NextPrestige + FirstRebirthBonus();
    CurrentPrestige = TotalPrestige();
    ResetPrestige = NextProfitsBigint + CurrentPrestige;
    // Ratio of the two factors in thousandths; the floor of 1 rules out a division by zero. Going
    // from 0 to 100,000 fame gives 3000 * 1000 / 1000 = 3000.
    const BigInteger growth = ProfitPerMille(ResetPrestige) * 1000 / std::max(ProfitPerMille(CurrentPrestige), {1});
    // Rounds to two decimals while still in integers: a growth of 1238 becomes 1243 / 10 = 124 and
    // then 1.24.
    NextPrestigeMut = ((growth + 5 * growth.Sign()) / 10).ToDouble() / 100;
}

BigInteger GameController::FirstRebirthBonus() {
    return GameDataUtils.m_ReSetCount <= 0 && IsOneWorld() ? kFirstRebirthFame : 0;
}

void GameController::ReSetGame() {
    PayDeferredOfflineMoney();
    // Must precede ADDPrestige, which is passed the m_NextPrestige that this refreshes.
    MathfNextPrestige();
    ADDExtraPrestige(FirstRebirthBonus());
    ADDPrestige(GameDataUtils.m_NextPrestige);
    GAEvent_PrestigeWarning(FameStep::Rebirth);
    ReSetData();
    PlayRebirth(hasNewTower);
}

// The steps are written in reverse: the animation calls flyHome, the camera event is given
// onArrival, and that shows the banner and calls then. The lambdas copy what they capture because
// they may run after this method has returned.
void GameController::PlayRebirth(bool newTower, Callback<> then) {
    const auto onArrival = [this, newTower, then] {
        if (newTower) ApperTopNewTowerTips(kNewTowerBannerSeconds);
        then();
    };
    const auto flyHome = [this, onArrival] {
        Events::DisPatchEvent("ReSetCameraPosToStart", {.callback = {this, onArrival}});
    };
    OpenReSetAnimPanel({this, flyHome}, true);
}

bool GameController::IsGuideDueAfterRebirth() {
    return GameDataUtils.GuideProgress(GuideType::rebirth).StepIndex == kRebirthGuideAftermath ||
           (GameDataUtils.GuideProgress(GuideType::fame).StepIndex == 0 && MapRoot::IsCanOpenFameUpgade());
}

void GameController::GetMorePrestige() {
    PayDeferredOfflineMoney();
    MathfNextPrestige();
    ADDExtraPrestige(FirstRebirthBonus());
    // Read after the first rebirth bonus was added, so the bonus counts too. At 200 per mille,
    // 50,000 next and 100,000 extra fame give 30,000.
    TipsInExtraPrestige = (GameDataUtils.m_NextPrestige + GameDataUtils.m_ExtraPrestige) * kVideoBonusPerMille / 1000;
    ADDExtraPrestige(TipsInExtraPrestige);
    ADDPrestige(GameDataUtils.m_NextPrestige);
    GAEvent_PrestigeWarning(FameStep::Rebirth);
    ReSetData();
}

void GameController::ReSetData() {
    Log::Info("ReSetData");
    GAEvent_ByWorld(true, "reset_success");
    MapRoot::ResetVipSkillData();
    GameDataUtils.m_PrestigeConversionProfitMul = ConversionProfitMul;
    MapRoot::SendFameFactor();
    Events::DisPatchEvent("ReSetAllProductionData");
    for (const char* panel : {"UI_ReSetPanel", "UI_RiseWarningPanel", "UI_RiseFamePanel"}) {
        // Not all three panels need to be in the dictionary, so each is looked up before it is
        // closed.
        if (WindowSwitch::instance->MPanelDic().contains(panel)) ClosePanelNotAnim(panel);
    }
    // Runs before EndEra so that towers are judged by the lifetime earnings as they stand before
    // the era data is reset.
    hasNewTower = UnLockTower();
    EndEra(false);
}

void GameController::DontReSetRise() {
    PayDeferredOfflineMoney();
    MathfNextPrestige();
    MapRoot::ResetVipSkillData();
    // Kept for OpenGetMorePrestigePanel, which shows this amount later, when NextProfitsBigint may
    // have been computed anew.
    nowDontRisePrestige = NextProfitsBigint;
    m_MapRoot->TempmNextPrestige = nowDontRisePrestige;
    m_MapRoot->ResetType = "Diamond";
    m_MapRoot->IsDelayOpenResetFamePanel = IsGuideDueAfterRebirth();
    ADDExtraPrestige(FirstRebirthBonus());
    ADDPrestige(GameDataUtils.m_NextPrestige);
    GAEvent_PrestigeWarning(FameStep::DiamondRebirth);
    MapRoot::SendFameFactor();
    EndEra(true);
}

void GameController::EndEra(bool keepLines) {
    Events::DisPatchEvent("CloseMenuButtonDynamic");
    ChangeExpand(0);
    UpdateExpandTag(0);
    ReSetMut_GAEvent();
    if (GameDataUtils.m_ReSetCount == 0) GAEvent("newPlayer_reset_resetFirst");
    GameDataUtils.ReSetEraUserData(keepLines);
    OpenCloseMenuRiseRedPoint(true);
    m_CameraCtrl->CheckUnderGroupUnLock();
}

void GameController::OpenGetMorePrestigePanel() {
    OpenGetTimeJumpAndMorePrestigePanel(kFameReward, nowDontRisePrestige);
}

void GameController::RebirthResetDataNormal() {
    Events::DisPatchEvent("ResetVipAndFameData");
    UIMainFactory->ResetAllLineHumman();
    for (int line = 0; line < kLineCount; ++line) {
        Events::DisPatchEvent("UpdateCurrentFloor", {.ProductionID = line});
        Events::DisPatchEvent("UpdateCurrentMilestonLightPoint", {.ProductionID = line});
        UIMainFactory->ProductionLineItemList().at(line)->RebirthUpdateProductionLineUI();
    }
    m_MapRoot->ResetRedpointList();
    m_MapRoot->RebirthResetUfoData();
    m_MapRoot->LoopCheckQuickBuyFame();
    MapRoot::InitCheckMenuNavigationLightUp();
    MapRoot::ResetVipSkillData();
}

void GameController::RebirthResetDataWithDiamond() {
    MapRoot::InitCheckMenuNavigationLightUp();
    m_MapRoot->LoopCheckQuickBuyFame();
    MapRoot::ResetVipSkillData();
}

void GameController::ResetVipUpgradeDataInfoList() {
    PlayerUpgradeData& upgrades = GameDataUtils.PlayerUpgradeData;
    upgrades.HadBoughtVipUpgrade.assign(upgrades.HadBoughtVipUpgrade.size(), false);
    upgrades.VipCurrentLevel.assign(PlayerUpgradeData::kTargetCount, 0);
    upgrades.VipIsFirsShowList.assign(PlayerUpgradeData::kTargetCount, false);
}

// Goes through the whole list without stopping, since exchange both sets IsUnlock and tells
// whether it was set before. With towers 0 and 1 unlocked and 2 just reached, it returns true and
// moves to 2; with none reached, the maximum becomes 0.
bool GameController::UnLockTower() {
    bool anyNew = false;
    int lastReached = 0;
    for (int index = 0; index < std::ssize(GameDataUtils.TowerUnlockInfoData); ++index) {
        const TowerUnlockDataInfo& tower = GameDataUtils.TowerUnlockInfoData[index];
        if (!IsEarnedByMoney(tower) || !IsReached(tower)) continue;
        anyNew |= !std::exchange(GameDataUtils.m_UnlockTowerDataList.at(index).IsUnlock, true);
        lastReached = index;
    }
    GameDataUtils.m_CurrentTowerMax = lastReached;
    if (anyNew) MoveUpToTower(lastReached);
    return anyNew;
}

// Stops at the first money tower out of reach, so prices must rise along the list. It gives an Id
// where UnLockTower uses an index, and both end up in m_CurrentTowerMax, so the two must agree.
int GameController::CheckUnLockTowerIndex() {
    int reachable = 0;
    for (const TowerUnlockDataInfo& tower : GameDataUtils.TowerUnlockInfoData) {
        if (!IsEarnedByMoney(tower)) continue;
        if (!IsReached(tower)) break;
        reachable = tower.Id;
    }
    return reachable;
}

void GameController::MoveUpToTower(int tower) {
    // While the current tower is a Diamond one, a newly reached money tower does not replace it.
    if (GameDataUtils.TowerUnlockInfoData.at(GameDataUtils.m_CurrentTowerIndex).UnlockType == "Diamond") return;
    GameDataUtils.m_CurrentTowerIndex = tower;
    Events::DisPatchEvent("ChangeTower", {.TowerIndex = tower});
}

void GameController::ChangeToMaxTower() {
    const int reachable = CheckUnLockTowerIndex();
    if (reachable <= GameDataUtils.m_CurrentTowerMax) return;
    GameDataUtils.m_CurrentTowerMax = reachable;
    MoveUpToTower(reachable);
}

void GameController::OpenCloseMenuRiseRedPoint(bool on) {
    if (menuNavigation) menuNavigation->OpenCloseRiseRedPoint(on);
}

void GameController::OpenAndCloseReSetTips(bool on, int towerIndex, int type) {
    if (FixedUIMain) FixedUIMain->OpenAndCloseReSetTips(on, towerIndex, type);
}

void GameController::ApperTopNewTowerTips(float seconds) {
    if (FixedUIMain) FixedUIMain->TOPNewTowerTipsApper(seconds);
}
