/*
 * Tests the leaderboard: signing in and its single bonus, names and scores, scrolling to the
 * player's row, stored avatars, and the mask that blocks input during sign-in. Rows arrive in one
 * of two ways. Sign-in tests get them from the local server through the real buttons, while the
 * others put them in place with Receive. Rows() reads back what the panel shows as one text.
 */
#include <gmock/gmock.h>

#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "platform/web/LoadWebImageSave.h"
#include "social/OtherPlayers.h"
#include "social/ranking/UIRichRankPanel.h"
#include "support/ShopHelpers.h"
#include "support/TempFolder.h"

using testing::HasSubstr;

namespace {

class RankingTest : public testing::Test {
protected:
    void Open() {
        UIRichRankPanel::OpenFrom(1);
        game.Wait(0.5f);
    }
    // Goes round the server. The list must be replaced before the event is sent, so that the panel
    // refreshes from the new rows.
    void Receive(std::vector<FriendItemInfo> rows) {
        GameDataUtils.rankInfoList = std::move(rows);
        Events::DisPatchEvent("RefreshRank");
    }
    std::string Rows() const { return game.TextOf("UI_RichRankPanel/panel/Scroll View"); }

    HeadlessGame game;
};

TEST_F(RankingTest, SigningInFromTheCareerPagePaysOnceAndShowsEveryonesScores) {
    // The rivals get 70 and 140 shop levels, one on either side of the player's 100, so the
    // expected rows also prove the sorting.
    AddPlayers(game, 2, [](Player& player, int number) { player.rankings["0"] = {number * 70, number * 999}; });
    for (const char* button : {"btnInfo", "StatisticsButton", "RichButton"}) Press(game, button);
    const int diamonds = GameDataUtils.m_CurrentDiamondNum;
    // Remembered for the second tap, which must hit the same spot even if the button has gone by
    // then.
    const Vec2 connect = HeadlessGame::PointOf(*game.Require("btn_FirstConnect"));
    game.Tap(connect);
    game.Tap(connect);
    game.Wait(4);

    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds + 100);
    EXPECT_FALSE(game.Visible("ConnectMask") || game.Visible("FirstConnectHint"));
    EXPECT_EQ(Rows(), "Rival 2 | 140 shop levels | " + GameDataUtils.myDefaultName +
                          " | 100 shop levels | Rival 1 | 70 shop levels");

    EXPECT_EQ(GameDataUtils.headImgUrlDict.at("2"), kStockAvatar);

    Press(game, "UI_RichRankPanel/panel/btn_Close");
    // From this stage the panel opens without rows or cached avatars. Connecting again brings the
    // rows back but pays no second bonus.
    GameDataUtils.FBbtnStageIndex = 2;
    Open();
    EXPECT_EQ(Rows(), "");
    EXPECT_TRUE(GameDataUtils.headImgDict.empty() && GameDataUtils.headImgUrlDict.empty());
    game.Tap("btn_ReConnect");
    game.Wait(4);
    EXPECT_THAT(Rows(), HasSubstr("Rival 2"));
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds + 100);
}

// A game is moved by copying preferences.db into another data folder, whose server has never heard of this player: it
// learns the name from the game at the start, and so does the sign-in's profile.
TEST(CopiedSave, SignsInWithThePlayersNameOnTheLeaderboardAndTheCareerPageAlsoAfterARestart) {
    const TempFolder first;
    const TempFolder second;
    std::string name;
    {
        // The inner block closes the first game before its preferences are copied. Only `name` is
        // kept, to compare with the second game.
        GameSetup setup;
        setup.options.dataFolder = first.Path();
        HeadlessGame game(setup);
        name = GameDataUtils.myDefaultName;
        game.Restart();
    }
    ASSERT_FALSE(name.empty());
    std::filesystem::copy_file(first.Path() / "preferences.db", second.Path() / "preferences.db");

    GameSetup setup;
    setup.options.dataFolder = second.Path();
    HeadlessGame game(setup);
    ASSERT_EQ(GameDataUtils.myDefaultName, name);
    const auto openCareer = [&game] {
        for (const char* button : {"btnInfo", "StatisticsButton"}) Press(game, button);
    };
    const auto rows = [&game] { return game.TextOf("UI_RichRankPanel/panel/Scroll View"); };
    openCareer();
    Press(game, "RichButton");
    const Vec2 connect = HeadlessGame::PointOf(*game.Require("btn_FirstConnect"));
    game.Tap(connect);
    game.Tap(connect);
    game.Wait(4);
    EXPECT_EQ(rows(), name + " | 100 shop levels");
    Press(game, "UI_RichRankPanel/panel/btn_Close");
    EXPECT_EQ(game.TextOf("MyName"), name);

    game.Restart();
    openCareer();
    EXPECT_EQ(game.TextOf("MyName"), name);
    // No connect button is pressed this time: the sign-in must have been remembered across the
    // restart.
    Press(game, "RichButton");
    game.Wait(4);
    EXPECT_EQ(rows(), name + " | 100 shop levels");
}

TEST_F(RankingTest, ScrollsToThePlayersRow) {
    Open();
    constexpr float kStep = 146;
    // The furthest the list can scroll: 20 rows of 146 plus 14 make a content height of 2934, less
    // the height of the viewport.
    const float bottom = 20 * kStep + 14 - game.Require("panel/Scroll View/Viewport")->Size().y;
    const struct {
        int place, rows;
        float offset;
    } cases[] = {{5, 20, 3 * kStep}, {2, 20, 0}, {19, 20, bottom}, {3, 3, 0}, {150, 20, bottom}, {0, 20, 0}};
    // The player's row is shown with one row above it, an offset of (place - 2) * 146 kept between
    // 0 and the bottom. Place 5 gives 438, place 2 gives 0, and place 19 would pass the end. Place
    // 150 lies beyond the rows and goes to the bottom, place 0 to the top.
    for (const auto& [place, count, offset] : cases) {
        std::vector<FriendItemInfo> rows;
        for (int i = 1; i <= count; ++i) rows.push_back({.rankingIndex = i, .nickName = fmt::format("<{}>", i)});
        GameDataUtils.myInfo.rankingIndex = place;
        Receive(rows);
        EXPECT_FLOAT_EQ(game.Require("panel/Scroll View/Viewport/Content")->AnchoredPosition().y, offset) << place;
        // The brackets keep "<1>" from matching inside "<19>". A place outside the list is checked
        // against the nearest row, so 150 looks for row 20 and 0 for row 1.
        EXPECT_THAT(Rows(), HasSubstr(fmt::format("<{}>", std::clamp(place, 1, count))));
    }
}

TEST_F(RankingTest, AvatarsAreKeptUnderSafeNamesAndFetchedFromTheWebOnly) {
    Open();
    // A real picture, so a missing avatar for row 2 means that the file address was refused and
    // not that the image was bad.
    DataFolder::Write("secret.png", Sprite::Load("Sprite/AppIcon").Rasterize(0.1f).EncodePng());
    Receive({{1, "/../../evil", kStockAvatar}, {2, "Snoop", "file://" + (DataFolder::Root() / "secret.png").string()}});
    game.Wait(0.2f);
    // Paths are kept by place in the ranking, written as text. The nickname is full of slashes,
    // yet the file name must contain none.
    const std::string file = GameDataUtils.headImgPathDict.at("1");
    EXPECT_TRUE(DataFolder::Exists(file));
    EXPECT_THAT(file, testing::Not(HasSubstr("/")));
    EXPECT_FALSE(GameDataUtils.headImgDict.contains(2));

    Receive({{1, "Renamed", kStockAvatar}});
    game.Wait(0.2f);
    EXPECT_EQ(GameDataUtils.headImgPathDict.at("1"), file) << "the same address is not fetched again";
    // Only a changed address causes a new fetch. The new file name is made from the place, 1, and
    // the current nickname.
    Receive({{1, "Renamed", kStockAvatar + "?new"}});
    game.Wait(0.2f);
    EXPECT_EQ(GameDataUtils.headImgPathDict.at("1"), LoadWebImageSave::FileNameFor("PlayerMessageIcon1Renamed"));
}

TEST_F(RankingTest, ASilentServerDoesNotTrapThePlayer) {
    Open();
    game.Tap("btn_FirstConnect");
    ASSERT_TRUE(game.WaitFor([] { return GameDataUtils.FBbtnStageIndex == 1; }, 1));
    // Removed once sign-in has begun, so the event that would lift the mask goes unheard. The
    // close button is still blocked a second later, but must work after six more without any
    // answer.
    Events::RemoveKeyEventListener("HideConnectMask");
    game.Wait(1);
    EXPECT_FALSE(game.CanTap("UI_RichRankPanel/panel/btn_Close"));
    game.Wait(6);
    EXPECT_TRUE(game.CanTap("UI_RichRankPanel/panel/btn_Close"));
}

}  // namespace
