/*
 * Follows the invite ladder from an accepted invitation up to the last rung: which rungs open,
 * what they pay, and whether claims and rewards survive a restart together. The fixture's helpers
 * set the number of friends, press rungs and confirm rewards through the real panels. The outcome
 * is then read from GameDataUtils, where claims are stored by rung number.
 */
#include <gmock/gmock.h>

#include "game/controller/GameController.h"
#include "social/OtherPlayers.h"
#include "support/ShopHelpers.h"
#include "world/hub/MapRoot.h"

using testing::HasSubstr;

namespace {

class InvitesTest : public testing::Test {
protected:
    void OpenLadder(int friends) {
        GameDataUtils.inviteCount = friends;
        Game().OpenFriendInvitePanel();
        game.Wait(0.5f);
    }
    void PressRung(int id) { Press(game, fmt::format("Rung{}/btn_Reward", id)); }
    /// Twice, as an impatient player would.
    void Confirm(const std::string& button) {
        // The position is looked up once, because the first tap may close the panel and the second
        // must still land on the same spot.
        const Vec2 point = HeadlessGame::PointOf(*game.Require("UI_GetRewardPanel/BackGroup/" + button));
        game.Tap(point);
        game.Tap(point);
    }
    static bool IsClaimed(int id) { return GameDataUtils.rewardStatusDict.at(id).b_haveGot; }

    HeadlessGame game;
};

TEST_F(InvitesTest, AFriendWhoAcceptedLeadsFromTheOfflineDialogToTheFirstRung) {
    // The registry links an invited player to the inviter by device id, so this game's own id,
    // without surrounding white space, goes into `invitedBy`.
    const std::string me = Strings::Trim(DataFolder::Read("device_id").value());
    AddPlayers(game, 1, [&me](Player& player, int) { player.invitedBy = me; });
    Game().OpenOfflinePanel2(1000, 0, 7);
    game.Wait(0.5f);
    Press(game, "UI_OfflinePanel2/BG_offline/Close");
    EXPECT_THAT(game.TextOf("UI_InviteResultPanel"), HasSubstr("Rival 1"));
    EXPECT_EQ(TimesReported("friendshare_win_1"), 1);
    Press(game, "btn_GetReward");
    EXPECT_TRUE(GameDataUtils.inviteResultList.empty());
    EXPECT_EQ(Game().GetInviteRect(), game.Require("panel/InviteGroup"));

    // One friend is enough for rung 1 only: pressing rung 2 leaves the ladder on top, while rung 1
    // opens its reward.
    PressRung(2);
    EXPECT_EQ(game.Top(), "UI_FriendInvitePanel");
    PressRung(1);
    EXPECT_EQ(game.Top(), "UI_GetRewardPanel");
}

TEST_F(InvitesTest, AClaimAndItsRewardAreSavedTogether) {
    const int diamonds = GameDataUtils.m_CurrentDiamondNum;
    OpenLadder(1);
    PressRung(1);
    // The reward panel is open but not confirmed, so the restart must find neither a claim nor
    // diamonds.
    game.Restart();
    EXPECT_FALSE(IsClaimed(1));
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds);

    OpenLadder(0);  // the rung stays unlocked
    PressRung(1);
    Confirm("BackPanel/BackButton");
    game.Restart();  // while the diamonds fly
    EXPECT_TRUE(IsClaimed(1));
    // Confirm taps twice, so exactly 50 also shows that the second tap paid nothing.
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds + 50);

    OpenLadder(1);
    PressRung(1);
    EXPECT_EQ(game.Top(), "UI_FriendInvitePanel");
}

TEST_F(InvitesTest, EveryRungGrantsItsRewardOnce) {
    OpenLadder(10);
    const int diamonds = GameDataUtils.m_CurrentDiamondNum;
    const int tickets = GameDataUtils.m_CurrentGoldTicket;
    for (const int id : {1, 2, 3, 4, 5, 6, 7, 8}) {
        PressRung(id);
        // Rungs 2 and 6 are confirmed with a different button. Pressing the rung once more must
        // then leave the ladder on top, which shows that the reward is spent.
        Confirm(id == 2 || id == 6 ? "UsePanel/LateButton" : "BackPanel/BackButton");
        game.Wait(0.5f);
        PressRung(id);
        ASSERT_EQ(game.Top(), "UI_FriendInvitePanel") << id;
    }
    game.Wait(3);
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds + 450);
    EXPECT_EQ(GameDataUtils.m_CurrentGoldTicket, tickets + 40);
    EXPECT_EQ(PropsOwned("TJ-2h") + PropsOwned("TJ-8h"), 2);
    ASSERT_EQ(GameDataUtils.PermanentPropsList.size(), 1u);
    EXPECT_EQ(GameDataUtils.PermanentPropsList[0].CurrentNumb, 0);

    PressRung(9);
    EXPECT_EQ(game.TextOf("UI_GetRewardPanel/BackGroup/RewardText_1"), "1-day time jump");
    // Worked out just before the jump is used, so both sides of the comparison see the same state
    // of the game. Rung 10 changes the multiplier only afterwards.
    const BigInteger day = MapRoot::CaculateBoosterReward(86400);
    const BigInteger money = GameDataUtils.m_CurrentMoney;
    game.Tap("UseButton");
    EXPECT_EQ((GameDataUtils.m_CurrentMoney - money) / day, BigInteger(1));
    // UseButton spends the jump at once, so none is left in stock.
    EXPECT_EQ(PropsOwned("TJ-1d"), 0);
    game.Wait(1);
    Game().CloseCurrentPanel();
    game.Wait(0.5f);

    PressRung(10);
    EXPECT_EQ(GameDataUtils.m_BoosterSaveData.AllBoosterMultiplyNum, 3);
    for (int id = 1; id <= 10; ++id) EXPECT_TRUE(IsClaimed(id)) << id;
}

TEST_F(InvitesTest, HoldingARungExplainsItUntilItIsLetGo) {
    OpenLadder(0);
    for (int id = 1; id <= 10; ++id) {
        std::string early, late;
        const auto readAfter = [this](float seconds, std::string& text) {
            const auto read = [this, &text] { text = game.Visible("RewardInfo") ? game.TextOf("RewardInfo") : ""; };
            Routines::After(seconds, Callback<>::Unowned(read));
        };
        // The two reads bracket the moment the explanation appears: still hidden at 0.9 seconds,
        // shown by 1.2. The hold lasts 1.3 seconds, so both have run before the release hides it
        // and before `early` and `late` go out of scope.
        readAfter(0.9f, early);
        readAfter(1.2f, late);
        game.Hold(fmt::format("Rung{}/btn_Reward", id), 1.3f);
        EXPECT_EQ(early, "");
        EXPECT_THAT(late, HasSubstr(GameDataUtils.GetUnitLanguageStr(GameDataUtils.rewardItemInfoDict.at(id).Explain)));
        EXPECT_FALSE(game.Visible("RewardInfo"));
    }
}

TEST_F(InvitesTest, TheFirstOpeningIsExplainedByAGuide) {
    // Step 0 makes the guide due again. Once it has been tapped away, reopening the ladder must go
    // straight to the panel.
    GameDataUtils.GuideProgress(GuideType::Invite).StepIndex = 0;
    OpenLadder(0);
    EXPECT_EQ(game.Top(), "PlayerGuideController");
    game.Wait(2);
    game.Tap(Vec2{540, 200});
    game.Wait(1);
    EXPECT_EQ(game.Top(), "UI_FriendInvitePanel");
    OpenLadder(0);
    EXPECT_EQ(game.Top(), "UI_FriendInvitePanel");
}

TEST_F(InvitesTest, InvitingPaysNothing) {
    OpenLadder(0);
    const int diamonds = GameDataUtils.m_CurrentDiamondNum;
    game.Tap("btn_Invite");
    game.Wait(3);
    // The share is reported once, yet sharing alone leaves the diamonds as they were.
    EXPECT_EQ(TimesReported("share_open_game_ufo_1"), 1);
    EXPECT_FALSE(game.Visible("UI_FriendInvitePanel/Loading"));
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds);
}

}  // namespace
