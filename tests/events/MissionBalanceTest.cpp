/*
 * Plays whole three-day events with a simulated shopkeeper and checks that rank, score and
 * diamonds stay within set bounds. The fixture enters one event world and opens the upgrade panel;
 * PlayEvent then alternates absences with visits made of 20-second steps that earn, claim, buy and
 * perhaps rebirth. Progress lives in the shared GameDataUtils and the controllers, while the
 * shopkeeper itself keeps just a tally of diamonds. FinalPlace belongs after PlayEvent, because it
 * moves the clock to the event's last second.
 */
#include "events/missions/MissionController.h"
#include "events/missions/ScoreTrack.h"
#include "framework/events/CEventMonitor.h"
#include "production/rules/LinePricing.h"
#include "rewards/boosters/PermanentMultiplier.h"
#include "support/EventGame.h"

namespace {

constexpr int kMinute = 60;
constexpr int kHour = EventGame::kHour;
constexpr int kStepSeconds = 20;
constexpr int kEventDays = 3;
constexpr int kWakingHours = 15;

/// Plays an event world by the game's own rules, without running frames. It uses no videos, diamonds or boosters.
class Shopkeeper {
public:
    void PlayEvent(int visitsPerDay, int minutesPerVisit) {
        // Spreads the waking hours over the gaps between visits: 6 visits leave 5 gaps of 3 hours.
        // A single visit a day would divide by zero.
        const int pause = kWakingHours * kHour / (visitsPerDay - 1);
        for (int day = 0; day < kEventDays; ++day) {
            for (int visit = 0; visit < visitsPerDay; ++visit) {
                MissionController::instance().Init();
                // The event opens without an absence; each later day begins with the 9 hours of
                // night.
                if (day + visit > 0) StayAway(visit == 0 ? (24 - kWakingHours) * kHour : pause);
                for (int second = 0; second < minutesPerVisit * kMinute; second += kStepSeconds) Step();
            }
            MissionController::instance().RefreshAllMission();
        }
    }

    int Diamonds() const { return m_Diamonds; }

private:
    static void Earn(int seconds, bool isTapping) {
        BigInteger earned;
        for (const ProductionData& line : GameDataUtils.m_ProductionData) {
            if (!line.Active || !(line.Auto || isTapping)) continue;
            // A line without a manager is tapped at most every 2 seconds, however short its own
            // cycle is.
            const float cycle = line.Auto ? line.OutTime : std::max(line.OutTime, 2.f);
            // The cycle is divided in whole milliseconds, so 1.5 seconds counts as 1,500 and keeps
            // its fraction. A cycle below one millisecond would truncate to zero.
            earned += line.Price * seconds * 1000 / Truncate(cycle * 1000);
        }
        GameController::ADDMoney(earned);
    }

    static void StayAway(int seconds) {
        MissionController::instance().OfflineHandle(seconds);
        Earn(seconds, false);
    }

    // Claiming before the purchases lets the replacement missions count them; claiming again
    // afterwards collects those that the purchases finished.
    void Step() {
        Earn(kStepSeconds, true);
        MissionController::instance().OfflineHandle(kStepSeconds);
        ClaimMissions();
        BuyUpgrades();
        // Starts at the last line, so it gets the largest budget: of 900, an active line may use
        // 300, and the next one 200 of the 600 then left.
        for (int line = kLineCount - 1; line >= 0; --line) BuyLevels(GameDataUtils.m_ProductionData[line]);
        ClaimMissions();
        RebirthIfWorthIt();
    }

    void ClaimMissions() {
        MissionController& missions = MissionController::instance();
        // Loops over a copy, because RemoveSingleMission changes the list.
        for (const JsonData_Mission& mission : std::vector(missions.currentMissionList)) {
            const MissionState state = *MissionController::StateOf(mission);
            if (state.isFinish) {
                GameDataUtils.playerScore += mission.score;
                // Diamonds are tallied here and not added to the game's own, so they can't pay for
                // anything.
                m_Diamonds += mission.rewardNum;
            }
            const bool isOver = mission.missionType == MissionType::Special && state.remainTime <= 0;
            if (state.isFinish || isOver) missions.RemoveSingleMission(mission.questId, mission.missionType);
        }
    }

    static void BuyUpgrades() {
        const GameState& state = GameDataUtils;
        for (int row = 0; row < std::ssize(state.VipUpgradeDataInfoList); ++row) {
            const bool isAffordable = GameController::EnoughMoney(state.VipUpgradeDataInfoList[row].Price);
            if (isAffordable && !state.PlayerUpgradeData.HadBoughtVipUpgrade[row]) {
                Events::DisPatchEvent("UIUpgradePanelBuyVip", {.BoughtVipIndex = row});
            }
        }
        for (int row = 0; row < std::ssize(state.FameUpgradeDataInfoList); ++row) {
            // Buys when the price is at most a hundredth of the fame: a price of 50 needs 5,000.
            if (GameController::EnoughPrestige(state.FameUpgradeDataInfoList[row].Price * 100)) {
                Events::DisPatchEvent("UIUpgradePanelBuyFame", {.BoughtFameIndex = row});
            }
        }
    }

    /// With a third of the money, or all of it for a line's first level.
    static void BuyLevels(const ProductionData& line) {
        const BigInteger budget = GameDataUtils.m_CurrentMoney / (line.Active ? 3 : 1);
        const auto [cost, levels] =
            LinePricing::Quote(line, line.Active ? LinePricing::kMax : LinePricing::kSingle, budget);
        const bool isFree = line.ID == 0 && !line.Active;
        if (!isFree && cost > budget) return;
        if (!isFree) GameController::SubMoney(cost);
        Events::DisPatchEvent("ProductionLevelUp", {.ProductionID = line.ID, .UpCount = levels});
    }

    static void RebirthIfWorthIt() {
        constexpr int kWorthwhileFame = 100'000;
        const BigInteger gain = GameDataUtils.GetNextPrestige();
        // With no fame yet the gain must reach 100,000; with 50,000 it must reach 250,000.
        if (gain < GameController::TotalPrestige() * 3 + kWorthwhileFame) return;
        GameController::ADDPrestige(gain);
        Game().ReSetData();
    }

    int m_Diamonds = 0;
};

int FinalPlace() {
    ActivityController& board = ActivityController::Instance();
    // Stops one second before the end, while the event still runs; CorrectionTime then brings the
    // board up to the new time.
    Clock::Advance(static_cast<double>(board.ActivityRemainTime() - 1));
    board.CorrectionTime();
    return board.PlayerRankPos();
}

class EventBalance : public testing::TestWithParam<int> {
protected:
    EventBalance() {
        game.GoToWorld(GetParam());
        game.CloseDownTo(EventGame::kHome);
        Game().OpenUIUpgradePanel("vip", false);
    }

    EventGame game;
    Shopkeeper player;
};

TEST_P(EventBalance, AnAttentivePlayerWinsAndFinishesTheTrackAndHalfThePass) {
    player.PlayEvent(6, 10);
    EXPECT_EQ(FinalPlace(), 1);
    EXPECT_TRUE(ScoreTrack::IsUnlocked(GameDataUtils.missionScoreReward_List.data.back()));
    // Half the pass: if the last level needs 10,000, a score of 5,000 is enough.
    EXPECT_GE(2.f * GameDataUtils.playerScore, GameDataUtils.battlePassConfigs.back().expNeed);
}

TEST_P(EventBalance, EvenABoostedPlayerNeverOutgrowsTheMissions) {
    PermanentMultiplier::Grant(1000);
    player.PlayEvent(10, 15);
    EXPECT_LT(player.Diamonds(), 500);
}

TEST_P(EventBalance, ACasualPlayerGetsOnTheListButNotToItsTop) {
    player.PlayEvent(2, 5);
    const int place = FinalPlace();
    EXPECT_LE(place, ActivityController::kListedPlaces);
    EXPECT_GT(place, 10);
}

INSTANTIATE_TEST_SUITE_P(Worlds, EventBalance, testing::Values(2, 3, 4));

}  // namespace
