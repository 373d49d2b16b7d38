#include "events/missions/MissionController.h"
#include "game/controller/GameController.h"
#include "game/controller/GameControllerParts.h"
#include "production/views/tower/UIMainFactory.h"
#include "state/DBManager.h"
#include "state/GameDataUtils.h"
#include "world/camera/CameraControllerTest.h"

namespace {

/// A phone saves whenever its player looks away; a desktop window may keep the focus for hours.
constexpr int kSecondsBetweenSaves = 60;
constexpr std::string_view kTimerKey = "SaveWhilePlaying";

/// What the stored copy of the game holds of the currencies, and of the missions that count money, given in place for
/// one save and then put back.
class Given {
public:
    explicit Given(const StillOwed& owed) {
        GameState& state = GameDataUtils;
        state.m_CurrentDiamondNum = Sum(state.m_CurrentDiamondNum, owed.diamonds);
        state.m_CurrentGoldTicket = Sum(state.m_CurrentGoldTicket, owed.tickets);
        // As GameController::ADDMoney pays it, with the festival's missions that count it.
        for (BigInteger* total : Totals()) *total += owed.money;
        if (owed.money.IsZero()) return;
        m_Missions = std::exchange(state.missionStateDict, MissionController::instance().StatesOnceEarned(owed.money));
    }
    ~Given() {
        GameState& state = GameDataUtils;
        state.m_CurrentDiamondNum = m_Diamonds;
        state.m_CurrentGoldTicket = m_Tickets;
        for (size_t i = 0; i < m_Money.size(); ++i) *Totals()[i] = m_Money[i];
        if (m_Missions) state.missionStateDict = std::move(*m_Missions);
    }
    Given(const Given&) = delete;
    Given& operator=(const Given&) = delete;

private:
    static int Sum(int held, int64_t change) { return Truncate(static_cast<double>(held + change)); }
    static std::array<BigInteger*, 5> Totals() {
        GameState& state = GameDataUtils;
        return {&state.m_CurrentMoney, &state.m_LifetimeEarnings, &state.m_CurrentEraMoney, &state.m_TotalMoney,
                &state.m_AllWorldTotalMoney};
    }

    int m_Diamonds = GameDataUtils.m_CurrentDiamondNum;
    int m_Tickets = GameDataUtils.m_CurrentGoldTicket;
    std::array<BigInteger, 5> m_Money{*Totals()[0], *Totals()[1], *Totals()[2], *Totals()[3], *Totals()[4]};
    std::optional<OrderedMap<std::string, MissionState>> m_Missions;
};

}  // namespace

void GameController::StartSavingWhilePlaying() {
    m_SecondsSinceSave = 0;
    // In the seconds of the frames, as the running time is, so that a slow frame rate does not stretch the minute, and
    // the minute stands still while the game has no focus: leaving saves, and starts it again.
    mLogicScheduler.Repeat({this, &GameController::SaveIfAMinuteHasPassed}, 1, kTimerKey, TimerPace::Seconds);
}

void GameController::SaveIfAMinuteHasPassed() {
    if (++m_SecondsSinceSave >= kSecondsBetweenSaves && IsWholeForASave()) SaveAsItWillStand();
}

void GameController::SaveSoonForAPurchase() { m_PurchaseUnsaved = true; }

void GameController::SaveAPurchase() {
    if (m_PurchaseUnsaved && IsWholeForASave()) SaveAsItWillStand();
}

// Whatever screen is up, and whatever is in flight or on offer: what is owed is written as given, and what is only
// offered stays on offer. What is left is a state that is truly half made, and lasts no longer than its show.
bool GameController::IsWholeForASave() const {
    // A rebirth's flight down the tower, or the start's: the lines take up their cycles again once it has landed.
    const bool cameraFlies = m_CameraCtrl && m_CameraCtrl->IsReSet;
    // A new player's intro, before the first line is theirs.
    const bool gameStands = !GameDataUtils.isShowStop && !GameDataUtils.isInAnimatedScenes;
    // The world under the mark must be the one whose state is loaded, or the running time of one world would be
    // saved as the mark of another.
    return DBManager::IsWorldLoaded() && !cameraFlies && gameStands;
}

StillOwed GameController::WhatIsStillOwed() const {
    StillOwed owed = m_Effects->InFlight();
    if (isInUIHomeOpenOffline) owed.money += offlineMoney;
    if (m_OfflineOffered > m_OfflinePaid) owed.money += m_OfflineOffered - m_OfflinePaid;
    for (const auto& [owner, debt] : m_OwedOnClaim) {
        if (!owner) continue;
        owed.diamonds += debt.diamonds;
        owed.tickets += debt.tickets;
        owed.money += debt.money;
    }
    return owed;
}

void GameController::OweUntilClaimed(const Ref<Component>& owner, StillOwed owed) {
    Claimed(owner);
    m_OwedOnClaim.emplace_back(owner, std::move(owed));
}

void GameController::Claimed(const Ref<Component>& owner) {
    std::erase_if(m_OwedOnClaim, [&owner](const auto& debt) { return !debt.first || debt.first == owner; });
}

void GameController::SaveAsItWillStand() {
    SaveGatherTime();
    if (UIMainFactory) UIMainFactory->SaveAllProductionOutTiem();
    {
        const Given given(WhatIsStillOwed());
        DBManager::SaveData();
    }
    m_SecondsSinceSave = 0;
    m_PurchaseUnsaved = false;
}
