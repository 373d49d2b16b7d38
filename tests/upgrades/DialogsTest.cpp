/*
 * Opens the diamond, money and reward popups through the game controller and taps their buttons as
 * a player would, then checks which callbacks ran and which texts and panels are shown.
 */
#include <gtest/gtest.h>

#include "game/controller/GameController.h"
#include "support/HeadlessGame.h"

namespace {

// The callback writes to the log by reference, so the string must outlive the popups that hold it.
Callback<> Note(std::string& log, char mark) {
    return Callback<>::Unowned([&log, mark] { log += mark; });
}

TEST(DiamondDialog, RunsOnlyTheAnswerThatWasGiven) {
    HeadlessGame game;
    std::string answers;
    const auto answer = [&game](std::string_view button) {
        game.Wait(0.4f);
        const Vec2 point = game.PointOf(*game.Require(button));
        game.Tap(point);
        // A second tap at the same point must not answer again: it would add another mark to the
        // log.
        game.Tap(point);
        game.Wait(0.4f);
    };
    for (const char* type : {"Offline", "Chest", "TreasureHunt"}) {
        Game().OpenEnoughtDiamondPanel(type, Note(answers, 'y'), Note(answers, 'n'));
        answer("ContinueButton");
    }
    Game().OpenEnoughtDiamondPanel("Chest", Note(answers, 'y'));
    answer("CancelButton");
    Game().OpenOpenGetMoneyNumPanel(Note(answers, 'o'), 5000);
    answer("OKButton");
    Game().OpenNoEnoughtDiamondPanel(Note(answers, 'b'), Note(answers, 's'));
    answer("GoInShopButton");
    // Three continues give "yyy", the cancel without a callback adds nothing, and the last two
    // dialogs give "o" and "s".
    EXPECT_EQ(answers, "yyyos");
    EXPECT_EQ(game.Top(), "UI_DiamondShopPanel");
}

TEST(DiamondDialog, TheMoneyNoticeKeepsTheAmountAndItsSignOnOneLine) {
    HeadlessGame game;
    Game().OpenOpenGetMoneyNumPanel({}, BigInteger::Pow(10, 18) * 888'888);
    game.Wait(0.4f);
    EXPECT_EQ(game.TextOf("TipsText"), "You will get <color=#6F45C4>$888.888ab</color>");
}

TEST(RewardPopup, CanAnnounceTheNextRewardAsItCloses) {
    HeadlessGame game;
    std::string closed;
    // The callback opens the second popup while the first one closes, and only the second popup's
    // callback writes the "x".
    const auto next = [&closed] { Game().OpenGetTimeJumpAndMorePrestigePanel(1, 7000, Note(closed, 'x'), -1); };
    Game().OpenGetTimeJumpAndMorePrestigePanel(0, 5000, Callback<>::Unowned(next), -1);
    for (const char* amount : {"$5", "7"}) {
        game.Wait(0.4f);
        EXPECT_TRUE(game.TextOf("BackGroup/MoneyText").starts_with(amount));
        game.Tap("OKButton");
    }
    EXPECT_EQ(closed, "x");
    EXPECT_EQ(game.Top(), "UI_MenuNavigation");
}

}  // namespace
