/*
 * Plays the treasure hunt on a fixed layout and checks its sounds, its chest, the offer of extra
 * digs, and its cooldown and daily limit. Start fixes the treasures and enters the hunt, Dig taps
 * cells, and Win goes as far as a chest not yet claimed. Tests then change the day, the cooldown
 * or the network between the win and the claim, when a chest could be lost.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Device.h"
#include "engine/ui/Image.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "support/RewardGame.h"

namespace {

constexpr char kChestShow[] = "UI_OpenChestShowRewardPanel";

class TreasureHunt : public RewardGame {
protected:
    static NetWorkCDData& Record() { return GameDataUtils.m_NetWorkCDData.at("TreasureHunt"); }

    void Start() {
        // Fixing the treasures at cells 1, 4, 11 and 16 makes each dig's result known in advance.
        GameDataUtils.m_TreasureData = {{{1, 4, 11, 16}}};
        Press("TreasureHuntButton/Button");
        game.Tap("InTreasureHuntButton");
        game.Wait(1.5f);
    }
    void Dig(std::initializer_list<int> cells) {
        for (const int cell : cells) game.Tap("Cell" + std::to_string(cell));
    }
    void Win() {
        Start();
        // Two misses and four finds use up all six digs, so the win must take precedence over the
        // offer of more.
        Dig({2, 3, 1, 4, 11, 16});  // with the last dig
        game.Wait(1.5f);
    }
    bool ChestOpens() {
        return game.WaitFor([this] { return game.Top() == kChestShow; }, 3);
    }
};

TEST_F(TreasureHunt, OnlyTheSoundTellsNearFromFar) {
    Start();
    // The cells lie four to a row, and near means one step along a row or column: 2 touches 1, and
    // 8 touches 4. Cell 6 meets 1 and 11 only at the corners, so it sounds far.
    for (const auto& [cell, sound] :
         {std::pair{2, "Dig_2"}, {6, "Dig_1"}, {8, "Dig_2"}, {13, "Dig_1"}, {11, "GetChest"}}) {
        Audio::TakeHistory();
        // The second tap on an open cell must neither sound nor cost a dig: five cells leave 1 of
        // the six.
        Dig({cell, cell});
        const std::vector<std::string> heard = Audio::TakeHistory();
        ASSERT_EQ(heard.size(), 1u) << cell;
        EXPECT_TRUE(heard[0].ends_with(sound)) << cell << ": " << heard[0];
    }
    EXPECT_EQ(game.TextOf("MoveCountText"), "1 left");

    // Cell 5 begins the second row and 4 ends the first. They are not neighbours on the board, but
    // their numbers differ by one, and that is what the hint goes by.
    GameDataUtils.m_TreasureData = {{{4, 14, 15, 16}}};
    Game().OpenTreasureHuntPanel();
    Audio::TakeHistory();
    Dig({5});
    EXPECT_TRUE(Audio::TakeHistory().at(0).ends_with("Dig_2")) << "the hint wraps from one row's end to the next";
}

TEST_F(TreasureHunt, AWinGivesAChestAndStartsACooldownThatOutlastsARestart) {
    Win();
    EXPECT_FALSE(game.Visible("ExtraPanel"));
    game.Tap("GetChestButton");
    ASSERT_TRUE(ChestOpens());
    EXPECT_FALSE(Record().IsFirstTime);

    game.Restart();
    EXPECT_EQ(Record().DailyUseCount, 1);
    Press("TreasureHuntButton/Button");
    Press("InTreasureHuntButton");
    EXPECT_EQ(game.Top(), "UI_TreasureHuntWindow");
}

TEST_F(TreasureHunt, AWinGivesItsChestOnANewDay) {
    Win();
    // The day ends between the win and the claim. The chest still comes, while the day's count is
    // back at 0.
    GameDataUtils.m_NextDayUniversalTime = 0;
    game.Tap("GetChestButton");
    EXPECT_TRUE(ChestOpens());
    EXPECT_EQ(Record().DailyUseCount, 0);
}

TEST_F(TreasureHunt, AWinGivesItsChestDuringACooldown) {
    Win();
    // An end time ahead of the saved time means that a cooldown is running when the chest is
    // claimed.
    Record().UniversalTime = GameDataUtils.m_UserSaveDateTime + 1000;
    game.Tap("GetChestButton");
    EXPECT_TRUE(ChestOpens());
}

TEST_F(TreasureHunt, AWinSurvivesAFailedCheckAndAVisitToTheNetworkSettings) {
    Win();
    // The claim fails offline and leaves a retry panel. Coming back with the network restored must
    // finish the claim without another tap, and count the hunt once.
    Device::SetNetworkReachable(false);
    game.Tap("GetChestButton");
    game.Until("RetryButton");
    game.Wait(61);  // the hunt's panel expires
    Device::SetNetworkReachable(true);
    game.Away(5);
    EXPECT_TRUE(ChestOpens());
    EXPECT_EQ(Record().DailyUseCount, 1);
}

TEST_F(TreasureHunt, DiamondsBuyFourDigsOnceAndThenTheHuntIsLost) {
    Start();
    const int diamonds = GameDataUtils.m_CurrentDiamondNum;
    // The first six cells spend all the digs. Cell 4 holds a treasure, so a seventh dig would show
    // as a second find.
    Dig({1, 2, 3, 5, 6, 7, 4});
    game.Wait(1.5f);
    EXPECT_FALSE(game.Visible("GreenPoint_1")) << "there is no seventh dig";
    EXPECT_FALSE(game.Visible("UniverseWindow/BackGroup/CloseButton"));
    EXPECT_EQ(game.TextOf("PayDiamondButton"), "+4 digs | 25");
    const Sprite spade = game.Require("Banner/Spade")->Get<Image>()->GetSprite();
    Press("PayDiamondButton");
    EXPECT_EQ(game.TextOf("UI_ExpandDiamondPanel/BackGroup/TitleText"), "+4 digs");
    EXPECT_EQ(game.TextOf("UI_ExpandDiamondPanel/BackGroup/TipsText"), "Get 4 more digs for 25 diamonds?");
    EXPECT_EQ(game.Require("UI_ExpandDiamondPanel/BackGroup/Icon")->Get<Image>()->GetSprite(), spade)
        << "the digs, and not a chest";
    Press("EnoughtPanel/ContinueButton");
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds - 25);

    // Four misses spend the bought digs with 4, 11 and 16 still hidden. No second offer follows:
    // the hunt ends and uncovers them.
    Dig({8, 9, 10, 12});
    game.Until("EndButton", 6);
    EXPECT_FALSE(game.Visible("UniverseWindow/BackGroup/CloseButton")) << "the offer's button must not come late";
    for (const char* cell : {"Cell4", "Cell11", "Cell16"})
        EXPECT_TRUE(game.Visible(std::string(cell) + "/Icon/Icon")) << cell;
    game.Wait(0.5f);
    Press("EndButton");
    EXPECT_EQ(game.Top(), "UI_MenuNavigation");
    // A lost hunt uses up one of the day's hunts just as a win does.
    EXPECT_EQ(Record().DailyUseCount, 1);
}

TEST_F(TreasureHunt, TheOfferWaitsForAVideoAndCanBeRefused) {
    Start();
    Sdk().SetADSState(kVideoAd, false);
    Dig({2, 3, 5, 6, 7, 8});
    game.Wait(1.5f);
    EXPECT_EQ(game.TextOf("WatchADSText"), GameController::GetAdsButtonText());
    Sdk().SetADSState(kVideoAd, true);
    // The offer is already open when the video becomes ready, so it needs a moment to change its
    // button.
    game.Wait(0.6f);
    WatchVideo("WatchADSButton");
    EXPECT_EQ(game.TextOf("MoveCountText"), "4 left");

    // Opening the panel again starts a fresh hunt with six digs; the four left over are not
    // carried across.
    Game().OpenTreasureHuntPanel();
    Dig({2, 3, 5, 6, 7, 8});
    game.Wait(3.1f);
    game.Tap("UniverseWindow/BackGroup/CloseButton");
    game.Until("EndButton", 7);
    // Only the hunt that was refused and ended counts, not the one left unfinished.
    EXPECT_EQ(Record().DailyUseCount, 1);
}

TEST_F(TreasureHunt, AVideoEndsTheCooldownByNetworkTimeButNotTheDailyLimit) {
    const int64_t networkTime = GameDataUtils.m_UserSaveDateTime;
    Record().UniversalTime = networkTime + 1000;
    Record().CurrentCD = 1000;
    // With the daily limit reached as well, a video could not open another hunt, so none is
    // offered.
    Record().DailyUseCount = Record().DailyUseLimit;
    Press("TreasureHuntButton/Button");
    EXPECT_FALSE(game.Visible("btn_WatchADS"));
    Press("UI_TreasureHuntWindow/BackGroup/CloseButton");

    Record().DailyUseCount = 1;
    Press("TreasureHuntButton/Button");
    WatchVideo("btn_WatchADS");
    // The cooldown's end is set to the saved network time, and the day's count stays as it was.
    EXPECT_EQ(Record().UniversalTime, networkTime);
    EXPECT_EQ(Record().DailyUseCount, 1);
    game.Tap("InTreasureHuntButton");
    game.Wait(1.5f);

    const int step = GameDataUtils.GuideProgress(GuideType::hunt).StepIndex;
    Press("Banner/HelpButton");
    Press("NextButton");
    // The first press only turns the page; the guide's step moves on with the second, and by one.
    EXPECT_EQ(GameDataUtils.GuideProgress(GuideType::hunt).StepIndex, step);
    Press("NextButton");
    EXPECT_EQ(GameDataUtils.GuideProgress(GuideType::hunt).StepIndex, step + 1);
    EXPECT_EQ(game.Top(), "UI_TreasureHuntPanel");
}

}  // namespace
