/*
 * Checks what the welcome-back dialog offers, pays and charges, and how time away is settled when
 * panels or videos get in the way. The fixture opens the dialog directly with a fixed sum while no
 * shop earns, so its balances can be compared exactly. The later tests send the game away with
 * shops that do earn, so they compare amounts within margins. Those run the same check in three
 * worlds through one shared helper. Money is read before and after each step, because paying twice
 * is the main thing to rule out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/core/Strings.h"
#include "game/controller/GameController.h"
#include "mainscreen/offline/UIOfflinePanel.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "state/GameDataUtils.h"
#include "support/EventGame.h"
#include "support/HeadlessGame.h"
#include "support/Stages.h"

namespace {

// Payouts are whole multiples of this sum, for example 35,000,000 at factor 5. The 64-bit type
// also carries the product with an int factor.
constexpr int64_t kEarned = 7'000'000;

/// No line runs by itself, so only the dialogs change the money.
class OfflineDialogsTest : public testing::Test {
protected:
    // Waits for a video first, so that the video choice is available when the dialog opens. The
    // balance is set to zero, which makes the money read afterwards equal to the payout, and lets
    // one game serve many offers in a row.
    void Offer(int diamonds) {
        game.WaitFor([] { return Sdk().HasVideoADS(); });
        GameDataUtils.m_NewPlayerGuideData.UnlockDiamond = true;
        GameDataUtils.m_CurrentDiamondNum = diamonds;
        GameDataUtils.m_CurrentMoney = 0;
        Game().OpenOfflinePanel(3600, kEarned);
        game.Wait(2.5f);
    }
    /// Taps twice, as an impatient player would, and waits for whatever follows.
    void Choose(const std::string& button) {
        // The word confirm is not a button. It stands for two steps: tapping the diamond offer,
        // then accepting the question that opens.
        if (button == "confirm") {
            game.Tap("UI_OfflinePanel/BG_offline/OnceGem");
            game.Wait(0.5f);
        }
        // The point is worked out before the first tap, because that tap may remove the button and
        // the second must still hit the same spot.
        const Vec2 point = HeadlessGame::PointOf(*game.Require(button == "confirm" ? "ContinueButton" : button));
        game.Tap(point);
        if (!button.ends_with("OnceGem")) game.Tap(point);
        // The longer wait leaves room for the video to play to its end.
        game.Wait(button == "DoubleAgain" ? 5 : 0.5f);
    }

    // googletest builds a new fixture object for each test, so no balance or open panel carries
    // over from one test to the next.
    HeadlessGame game{{.save = "started", .prepare = Stages::FinishAllGuides}};
};

TEST_F(OfflineDialogsTest, EachWayPaysAndChargesWhatItSaysOnce) {
    // A video multiplies the sum by 7 and the confirmed diamond deal by 5. Spending 10 diamonds
    // afterwards doubles the result: 30 diamonds with a video and one doubling give 14 times the
    // sum and leave 20, and 20 diamonds spent on both deals give 10 times and leave none.
    const struct {
        int diamonds;
        std::vector<std::string> choices;
        int factor;
        int diamondsLeft;
    } cases[] = {
        {0, {"Close"}, 1, 0},
        {9, {"DoubleAgain", "OnceNormal"}, 7, 9},
        {10, {"DoubleAgain", "Close"}, 7, 10},
        {30, {"DoubleAgain", "OnceGem", "Close"}, 14, 20},
        {10, {"confirm", "OnceNormal"}, 5, 0},
        {20, {"confirm", "OnceGem", "OnceNormal"}, 10, 0},
    };
    for (const auto& [diamonds, choices, factor, diamondsLeft] : cases) {
        SCOPED_TRACE(factor);
        Offer(diamonds);
        EXPECT_EQ(game.CanTap("OnceGem"), diamonds >= 10);
        for (const std::string& choice : choices) Choose(choice);
        // Since buttons are tapped twice, a payout or charge that ran for both taps would show up
        // in these two balances.
        EXPECT_EQ(GameDataUtils.m_CurrentMoney, BigInteger(kEarned * factor));
        EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamondsLeft);
        EXPECT_EQ(game.Top(), "UI_MenuNavigation");
    }
}

TEST_F(OfflineDialogsTest, TheDiamondDealSaysWhatItCostsAndGives) {
    for (const auto& [language, question] :
         {std::pair{"EN", "Spend 10 diamonds to collect <color=#6F45C4>${0}</color>?"},
          {"RU", "Потратить 10 алмазов и забрать <color=#6F45C4>${0}</color>?"}}) {
        Game().SetLanguage(language);
        Offer(10);
        game.Tap("UI_OfflinePanel/BG_offline/OnceGem");
        game.Wait(0.5f);
        EXPECT_EQ(game.TextOf("UI_OfflinePanel/BG_offline/OnceGem/BtnTopTipsGemCost"), "10");
        EXPECT_EQ(game.TextOf("UI_ExpandDiamondPanel/BackGroup/TipsText"),
                  Strings::Format(question, GameDataUtils.GetTillholdMoneyMode(BigInteger(kEarned * 5), false, true)));
        game.Tap("ContinueButton");
        game.Wait(0.5f);
        // Collecting closes the dialog, so the next language starts again from the home screen.
        Choose("OnceNormal");
        EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, 0) << language;
    }
}

TEST_F(OfflineDialogsTest, AVideoThatPaysNothingGivesTheCloseButtonBack) {
    Offer(0);
    game.Tap("DoubleAgain");
    game.Wait(1);
    // The video is closed after about a second, before it has earned its reward, so the dialog
    // must stay and still pay the plain sum once.
    game.Tap("CloseAd");
    game.Wait(2);
    EXPECT_EQ(game.Top(), "UI_OfflinePanel");
    Choose("Close");
    EXPECT_EQ(game.Top(), "UI_MenuNavigation");
    EXPECT_EQ(GameDataUtils.m_CurrentMoney, BigInteger(kEarned));
}

TEST_F(OfflineDialogsTest, ANewPlayerWithNoVideoJustCollects) {
    GameDataUtils.m_NewPlayerGuideData.UnlockDiamond = false;
    GameDataUtils.m_CurrentMoney = 0;
    game.WaitFor([] { return Sdk().HasVideoADS(); });
    // The video is switched off only after it has become ready, so it cannot turn up later and
    // bring its button back.
    Sdk().SetADSState(kVideoAd, false);
    Game().OpenOfflinePanel(40, kEarned);
    game.Wait(1);
    EXPECT_FALSE(game.Visible("DoubleAgain") || game.Visible("OnceGem") || game.Visible("BG_offline/Close"));
    Choose("OnceNormal");
    EXPECT_EQ(GameDataUtils.m_CurrentMoney, BigInteger(kEarned));
}

TEST(OfflineDialogs, AReturningPlayerSeesTheWholeAbsence) {
    HeadlessGame game;
    game.Away(26 * 3600 + 5 * 60 + 20);
    game.Until("UI_OfflinePanel");
    game.Wait(0.5f);
    // Hours run on past 24 instead of turning into days. The text is compared only up to the tens
    // digit of the seconds, so anything from 20 to 29 passes if a few more seconds are counted.
    EXPECT_TRUE(game.TextOf("OutOfTime").starts_with("for 26 H 5 M 2")) << game.TextOf("OutOfTime");
    EXPECT_EQ(UIOfflinePanel::TimeAwayText(3599), "59 M 59 S");
}

/// Runs `check` at home in the main world, the underground and a festival, each with three shops that earn while the
/// player is away.
void InEveryWorldWithEarningShops(EventGame& game, const std::function<void()>& check) {
    // The festival's id is read before the loop starts moving the game between worlds.
    const int festival = GameDataUtils.m_CurrentActivityID;
    for (const int world : {0, 1, festival}) {
        SCOPED_TRACE(world);
        if (world != GameDataUtils.CurrentWorld) game.GoToWorld(world);
        game.CloseDownTo(EventGame::kHome);
        Stages::OpenLines(3, 10, true);
        // A failed ASSERT inside the lambda returns from the lambda only, so the remaining worlds
        // are still checked.
        check();
    }
}

// The welcome-back money that waits for the home screen takes in every later absence, and a video, which takes the
// focus, pays none of it: one dialog offers it all, in every world.
TEST(OfflineDialogs, AbsencesUnderAPanelAddUpInOneDialogInEveryWorld) {
    EventGame game;
    InEveryWorldWithEarningShops(game, [&] {
        Game().OpenSettingPanel();
        game.Wait(1);
        game.Away(35);
        game.Wait(1);
        ASSERT_TRUE(Game().GetIsInUIHomeOpenOffline());
        const BigInteger first = Game().WhatIsStillOwed().money;
        const BigInteger held = GameDataUtils.m_CurrentMoney;
        Sdk().ShowVideo("offline_test", 0, {});
        game.Wait(4);
        game.Away(35);
        game.Wait(1);
        EXPECT_TRUE(Game().GetIsInUIHomeOpenOffline()) << "still waiting after the video and another absence";
        // The shops go on earning while the game runs, so the balance may rise a little. Half of
        // the first sum is the line between that and a payout.
        EXPECT_LT(GameDataUtils.m_CurrentMoney - held, first / 2) << "none of it paid";
        const BigInteger both = Game().WhatIsStillOwed().money;
        // Two absences of equal length should owe about twice the first sum, and one and a half
        // times is enough to prove that the second was added.
        EXPECT_GT(both, first + first / 2);

        Game().CloseCurrentPanelNotAnim();
        game.Until("UI_OfflinePanel", 2);
        // Two absences of 35 seconds make 70, so the time the video took is not counted in.
        EXPECT_NE(game.TextOf("OutOfTime").find("1 M 10 S"), std::string::npos) << game.TextOf("OutOfTime");
        game.Wait(2.5f);
        const BigInteger before = GameDataUtils.m_CurrentMoney;
        game.Tap("BG_offline/Close");
        const BigInteger paid = GameDataUtils.m_CurrentMoney - before;
        EXPECT_GE(paid, both);
        // A second payment would bring the total near twice the sum owed, far beyond the tenth
        // allowed here for income earned meanwhile.
        EXPECT_LT(paid, both + first / 10) << "once";
    });
}

// The time away while a video plays was spent in the game as it stood when the video began, so it is paid before the
// video's reward can change that, without a dialog and once, in every world, and also when the video is closed early.
TEST(OfflineDialogs, TheTimeAwayWhileAVideoPlaysIsPaidBeforeItsRewardWithoutADialog) {
    EventGame game;
    InEveryWorldWithEarningShops(game, [&] {
        BigInteger paid;
        // The watched pass has to come first, because the amount it stores in paid is the
        // yardstick for the pass that closes the video early.
        for (const bool watched : {true, false}) {
            SCOPED_TRACE(watched ? "watched" : "closed early");
            ASSERT_TRUE(game.WaitFor([] { return Sdk().HasVideoADS(); }, 10));
            const BigInteger before = GameDataUtils.m_CurrentMoney;
            // Being empty tells a reward that has not run yet from one that ran and found a
            // balance of zero.
            std::optional<BigInteger> atReward;
            Sdk().ShowVideo("offline_test", 0, {&Game(), [&atReward] { atReward = GameDataUtils.m_CurrentMoney; }});
            game.Wait(1);
            game.Away(600);
            if (watched) {
                ASSERT_TRUE(game.WaitFor([&atReward] { return atReward.has_value(); }, 10));
                paid = GameDataUtils.m_CurrentMoney - before;
                EXPECT_GT(paid, 0);
                // Over nine tenths of the whole gain must already be in the balance when the
                // reward callback reads it.
                EXPECT_GT(*atReward - before, paid * 9 / 10) << "paid before the reward";
            } else {
                game.Tap("CloseAd");
                ASSERT_TRUE(game.WaitFor([&] { return GameDataUtils.m_CurrentMoney - before > paid * 9 / 10; }, 10));
                EXPECT_LT(GameDataUtils.m_CurrentMoney - before, paid * 11 / 10) << "the same time paid the same";
            }
            EXPECT_EQ(game.Top(), EventGame::kHome);
            EXPECT_FALSE(Game().GetIsInUIHomeOpenOffline());
        }
    });
}

}  // namespace
