/*
 * Checks the event's ranking: how rivals score over time, where the player stands and which prize
 * the final place brings. The fixture loads the board's tables without running a game, and its
 * tests move the clock and then let the board correct itself. The panel and reward tests use a
 * full event game instead, because they press buttons and restart. All of them share the single
 * board and the score in GameDataUtils.
 */
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "rewards/boosters/PermanentMultiplier.h"
#include "state/DBManager.h"
#include "support/EventGame.h"
#include "support/TestServices.h"

namespace {

ActivityController& Board() { return ActivityController::Instance(); }

/// The board on its own, with the shipped tables.
class RivalBoard : public testing::Test {
protected:
    RivalBoard() {
        Board().AnalysisActivityTime();
        Board().AnalysisActivityRankJson();
        Board().CorrectionTime();
        Board().StartFirstActivity();
    }

    static void Pass(int64_t seconds) {
        // Advancing the clock alone leaves the board behind; CorrectionTime makes it work out the
        // scores for the new time.
        Clock::Advance(static_cast<double>(seconds));
        Board().CorrectionTime();
    }

    static int PlaceWith(int score) {
        GameDataUtils.playerScore = score;
        return Board().UpdatePlayerRank().RankPos;
    }

    TestServices m_Services;
};

// The rival appears after 30 minutes with 7 points. After 25 more minutes it has 7 + 2 * sqrt(25)
// = 17. A day later the curve would be above 80, but the cap of 3 * 10 holds it at 30.
TEST_F(RivalBoard, ARivalAppearsOnTimeAndGrowsUpToItsCap) {
    RankAIConfig rival;
    rival.ID = 1;
    rival.AppearTime = 30;
    rival.StartScore = 7;
    rival.AccelNum = 2;
    rival.AccelPower = 0.5f;
    rival.EndNum = 3;
    rival.EndPower = 1;
    Board().rankAIConfigList = {rival};

    Pass(30 * 60 - 1);
    // One second too early, the list holds the player alone.
    EXPECT_EQ(Board().RankDataList().size(), 1u);
    for (const auto& [seconds, score] : {std::pair{1, 7}, {25 * 60, 17}, {EventGame::kDay, 30}}) {
        Pass(seconds);
        EXPECT_EQ(Board().RankDataList().front().curScore, score);
    }
    EXPECT_EQ(PlaceWith(29), 2);
    EXPECT_EQ(PlaceWith(30), 1) << "a tie goes to the player";
}

TEST_F(RivalBoard, EveryPlaceHasAPrizeAndTheMissionsCanWinTheFirst) {
    Pass(Board().DuringTime() - 1);
    EXPECT_EQ(std::ssize(Board().RankDataList()), ActivityController::kListedPlaces);
    const int last = PlaceWith(0);
    // A player without points stands below rivals who are not listed, so the prizes have to reach
    // further than the list.
    EXPECT_GT(last, ActivityController::kListedPlaces + 1);
    for (int place = 1; place <= last; ++place) {
        const auto covers = [place](const RankRewardConfig& band) { return band.Covers(place); };
        // Exactly one band per place: a gap would leave a place without a prize, an overlap would
        // make it ambiguous.
        EXPECT_EQ(std::ranges::count_if(Board().rankRewardConfigList, covers), 1) << place;
    }

    const JsonObject missions = DBManager::DeserializeObjectJsonObject("Configs/ActivityConfig/MissionNormalConfig");
    const JsonArray& rows = missions["data"].AsArray();
    // The score that opens the last row of normal missions must be enough to win.
    EXPECT_EQ(PlaceWith(rows[rows.size() - 1]["scoreCondition"].AsInt()), 1);
}

TEST_F(RivalBoard, AnIdlePlayerBeyondTheListSinksButKeepsTheBand) {
    const auto runMinutes = [](int minutes) {
        for (int i = 0; i < minutes; ++i) {
            // Each frame lasts a minute, so the board's routine passes through long waits in few
            // updates.
            Time::BeginFrame(60);
            Routines::Update();
        }
    };
    Pass(EventGame::kDay);
    const int place = PlaceWith(0);
    const int band = GameDataUtils.playerRewardID;
    Board().InitRankData();
    runMinutes(9);
    EXPECT_EQ(Board().PlayerRankPos(), place);
    runMinutes(11);
    // Twenty minutes in all cost two places, one for every ten. The prize band stays, and a new
    // point restores the old place.
    EXPECT_EQ(GameDataUtils.playerRankPos, place + 2);
    EXPECT_EQ(GameDataUtils.playerRewardID, band);
    PlaceWith(1);
    EXPECT_EQ(Board().PlayerRankPos(), place);
}

TEST(RankPanel, ShowsThePlayerAmongRivalsWhoKeepTheirNames) {
    EventGame game;
    game.EnterEvent();
    GameDataUtils.playerScore = 9000;
    game.Press("RankingButton");
    EXPECT_EQ(game.TextOf("PlayerInfoRoot"), "1 | Player | 9000 | Prizes");
    const std::string rival = Board().RankDataList().at(1).Name;
    EXPECT_TRUE(game.TextOf("Scroll View").starts_with("1 | Player | 9000 | 2 | " + rival));
    game.Press("btn_Reward");
    EXPECT_TRUE(game.TextOf("UIActivityRankRewardDesPanel/panel/Scroll View").ends_with("51+ | 1H | 5"));
    game.Press("UIActivityRankRewardDesPanel/panel/btn_Close");
    std::vector<RankRewardConfig>& bands = Board().rankRewardConfigList;
    // A band without an upper limit is shown as 90+. It comes first because the panel follows the
    // order of the table.
    bands.insert(bands.begin(), {7, 90, std::numeric_limits<int>::max(), {{"Crystal", "", 1}}});
    game.Press("btn_Reward");
    EXPECT_TRUE(game.TextOf("UIActivityRankRewardDesPanel/panel/Scroll View").starts_with("90+ | 1 | 1-3"));

    game.Restart();
    game.EnterEvent();
    EXPECT_EQ(Board().RankDataList().at(1).Name, rival);
}

TEST(RankReward, WaitsUntilItIsClaimedAndPaysTheBandThatItShows) {
    EventGame game;
    game.Away(3 * EventGame::kDay);
    game.CloseDownTo(EventGame::kRankReward);
    game.Wait(0.5f);
    // Closing the panel is not a claim, so the reward can be offered again below.
    game.Press("UIActivityRankRewardGetPanel/panel/btn_Close");
    game.CloseDownTo(EventGame::kHome);

    // TJ-0 and Hat stand before the crystals, which must still be paid after them.
    const std::vector<SingleRankReward> rewards{
        {"Multiplier", "2", 3}, {"TimeJump", "TJ-12h", 2}, {"TimeJump", "TJ-0", 1}, {"Hat", "", 1}, {"Crystal", "", 7}};
    Board().rankRewardConfigList.push_back({99, 500, 500, rewards});
    // The reward is looked up by the stored band, so no rank of 500 has to be reached.
    GameDataUtils.playerRewardID = 99;
    const int diamonds = GameDataUtils.m_CurrentDiamondNum;
    ActivityController::OfferRankReward();
    game.Wait(0.5f);
    EXPECT_EQ(game.TextOf("txt_Reward2"), "12-hour time jump");
    game.Tap("btn_GetReward");
    game.Press("btn_GetReward");

    // Three multipliers of 2 add up to 6, which replaces the neutral 1.
    EXPECT_EQ(PermanentMultiplier::Total(), 6);
    EXPECT_EQ(EventGame::PropCount("TJ-12h"), 2);
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds + 7);
    EXPECT_EQ(GameDataUtils.m_CurrentActivityID, 3) << "two showings, one ended event";
    game.Restart();
    EXPECT_EQ(game.Top(), EventGame::kHome);
}

}  // namespace
