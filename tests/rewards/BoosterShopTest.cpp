/*
 * Walks through the diamond shop as a player would: open it, pick a row, confirm, and compare
 * diamonds, money and lines before and after. Each test owns a fresh headless game, while the data
 * it checks lies in the global game state. The helpers wait after each tap, because panels open
 * and close with animations and a button beneath a moving panel cannot be relied on. Several tests
 * change the state while a dialog is open, to pin down which moment's amount is paid.
 */
#include <gtest/gtest.h>

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisor.h"
#include "rewards/boosters/BoosterKind.h"
#include "rewards/boosters/PermanentMultiplier.h"
#include "rewards/boosters/UIBoosterPanel.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "world/hub/MapRoot.h"

namespace {

constexpr char kHome[] = "UI_MenuNavigation";

// Positions in BoosterItemDataList, which also number the cells' node names; the values have to
// follow the order of that list.
enum Row { kVideo = 0, kOneDay = 1, kThreePoints = 5, kTwelvePoints = 6, kRebirth = 9 };

class BoosterShop : public testing::Test {
protected:
    static std::string Path(Row row) { return "boosterCell" + std::to_string(row); }
    // Looks the node up in the scene and reads its active flag, so a row that is scrolled out of
    // view still counts as offered.
    static bool IsOffered(Row row) { return Node::FindInScene(Path(row))->IsActive(); }
    static int& Diamonds() { return GameDataUtils.m_CurrentDiamondNum; }

    void TapAndSettle(std::string_view path) {
        game.Tap(path);
        game.Wait(0.5f);
    }
    void OpenShop() { TapAndSettle("btnPropeller"); }
    void Pick(Row row) {
        // Rows from here on lie below the visible part, so the list is dragged up and given a
        // second to come to rest before the tap.
        if (row >= kThreePoints) {
            game.Drag({540, 1500}, {540, 500}, 0.3f);
            game.Wait(1);
        }
        TapAndSettle(Path(row) + "/btnBuy");
    }

    HeadlessGame game;
};

TEST_F(BoosterShop, ATimeJumpPaysWhatItsDialogShowsOnce) {
    OpenShop();
    PermanentMultiplier::Grant(10);  // the row's amount is out of date now
    Pick(kOneDay);
    // One day is 86400 seconds. It is worked out after the grant, so it is the amount the dialog
    // has to show, whatever the row said before.
    const BigInteger shown = MapRoot::CaculateBoosterReward(86400);
    EXPECT_NE(game.TextOf("txtTip1").find(GameDataUtils.GetTillholdMoneyMode(shown)), std::string::npos);

    // Raises the income again while the dialog is open; the payment must still be the amount
    // shown.
    PermanentMultiplier::Grant(10);
    const BigInteger money = GameDataUtils.m_CurrentMoney;
    const int diamonds = Diamonds();
    // Held by reference, so the second click reaches the button even when the first has already
    // closed the dialog.
    const Ref<Button> yes = game.Require("btnYes")->Get<Button>();
    yes->Click();
    yes->Click();
    EXPECT_EQ(GameDataUtils.m_CurrentMoney - money, shown);
    // One price of 40, although the button was clicked twice.
    EXPECT_EQ(diamonds - Diamonds(), 40);
}

TEST_F(BoosterShop, TheFirstPointsReplaceTheNeutralMultiplierAndLaterOnesAdd) {
    const BigInteger plain = GameDataUtils.m_ProductionData[0].Price;
    OpenShop();
    // A total of 1 means no multiplier yet. Three points therefore make 3 and not 4, and twelve
    // more make 15. Price is compared with the plain price each time, so a factor applied twice
    // would show.
    for (const auto& [row, total, skin] : {std::tuple{kThreePoints, 3, 1}, {kTwelvePoints, 15, 0}}) {
        Pick(row);
        TapAndSettle("btnYes");
        TapAndSettle("OKButton");
        EXPECT_EQ(game.TextOf("contentTxt"), std::to_string(total) + "x");
        EXPECT_EQ(GameDataUtils.m_ProductionData[0].Price, plain * total);
        EXPECT_EQ(GameDataUtils.m_ProductionSkinIndex, skin);
    }
    EXPECT_EQ(game.TextOf("btnDiamand"), std::to_string(Diamonds()));
}

TEST_F(BoosterShop, AMultiplierRowSaysInEveryLanguageThatItAddsItsPoints) {
    for (size_t language = 0; language < GameState::LanguageType.size(); ++language) {
        SCOPED_TRACE(GameState::LanguageType[language]);
        TapAndSettle("SettingButton");
        TapAndSettle("LanguageButton");
        // The language buttons are found by position, since their names differ, and the order must
        // match LanguageType.
        TapAndSettle("TypeRoot/" + game.Require("TypeRoot")->Child(language)->Name());
        while (game.Top() != kHome) Game().CloseCurrentPanelNotAnim();
        OpenShop();
        for (int row = 0; row < std::ssize(GameDataUtils.BoosterItemDataList); ++row) {
            const BoosterDataInfo& offer = GameDataUtils.BoosterItemDataList[row];
            // Other kinds of booster name themselves differently, so the rows are picked by type
            // and not by number.
            if (offer.RewardType != BoosterKind::kMultiplier) continue;
            const Ref<Node> cell = Node::FindInScene(Path(static_cast<Row>(row)));
            EXPECT_EQ(cell->Find<Text>("txtName")->GetText(),
                      Strings::Format(GameDataUtils.GetUnitLanguageStr("MULTIPLIER"), offer.RewardNum));
        }
        Game().CloseCurrentPanelNotAnim();
    }
    // Goes back to the first language, because the title checked below is in English.
    TapAndSettle("SettingButton");
    TapAndSettle("LanguageButton");
    TapAndSettle("TypeRoot/" + game.Require("TypeRoot")->Child(0)->Name());
    while (game.Top() != kHome) Game().CloseCurrentPanelNotAnim();
    OpenShop();
    // Opens the question directly for this row, which shows that it words the offer as an
    // addition, like the row does.
    Game().OpenConfirmBuyBoosterPanel(Game().boosterPanel, GameDataUtils.BoosterItemDataList.at(kThreePoints));
    game.Wait(0.5f);
    EXPECT_EQ(game.TextOf("txtTipTitle"), "Multiplier +3");
}

TEST_F(BoosterShop, NothingIsSoldWithoutTheDiamonds) {
    OpenShop();
    Pick(kThreePoints);
    // Taken away after the dialog has opened, so the check has to happen on confirming and not
    // just on opening.
    Diamonds() = 99;
    TapAndSettle("btnYes");
    EXPECT_TRUE(game.Visible("NoEnoughtPanel"));
    EXPECT_EQ(Diamonds(), 99);
    // A total of 1 is the neutral multiplier: nothing was granted.
    EXPECT_EQ(PermanentMultiplier::Total(), 1);
}

TEST_F(BoosterShop, APromotionLowersThePriceThatIsPaid) {
    SDKSupervisor::SetRemoteSwitches({"3001"});
    game.Away(2 * 86400);  // to the 4th of March
    game.Wait(2);
    while (game.Top() != "UI_MenuNavigation") Game().CloseCurrentPanelNotAnim();
    OpenShop();
    // The button shows the full price and the lowered one, and the lowered one of 24 is what has
    // to be charged below.
    EXPECT_EQ(game.TextOf("boosterCell1/btnBuy"), "40 | 24");
    const int diamonds = Diamonds();
    Pick(kOneDay);
    TapAndSettle("btnYes");
    EXPECT_EQ(diamonds - Diamonds(), 24);
}

TEST_F(BoosterShop, TheQuickRebirthGivesFameAndKeepsTheLines) {
    // A sum this large earns fame that a rebirth can pay out; with too little, the comparison at
    // the end could not succeed.
    GameController::ADDMoney(BigInteger::Pow(10, 24));
    game.Wait(1.1f);
    const BigInteger fame = GameController::TotalPrestige();
    const int level = GameDataUtils.m_ProductionData[0].Level;
    const int diamonds = Diamonds();
    OpenShop();
    const std::string name = Node::FindInScene(Path(kRebirth))->Find<Text>("txtName")->GetText();
    Pick(kRebirth);
    EXPECT_EQ(game.TextOf("UI_ExpandDiamondPanel/BackGroup/TitleText"), name) << "one name in the row and its question";
    TapAndSettle("ContinueButton");
    game.Until("UI_GetTimeJumpAndMorePrestigePanel", 20);
    EXPECT_GT(GameController::TotalPrestige(), fame);
    // Unlike an ordinary rebirth, this one leaves the line's level as it was.
    EXPECT_EQ(GameDataUtils.m_ProductionData[0].Level, level);
    EXPECT_EQ(diamonds - Diamonds(), 100);

    game.Wait(0.5f);
    TapAndSettle("OKButton");
    OpenShop();
    EXPECT_EQ(game.Top(), "UI_BoosterPanel") << "the menu is not left waiting for the panel's close";
}

TEST_F(BoosterShop, TheQuickRebirthUnlocksTheBuildingsEarnedBeforeItsShow) {
    GameController::ADDMoney(BigInteger::Pow(10, 30));
    game.Wait(1.1f);
    // Read before the purchase. The assertion makes sure that the money really earned a building
    // that is still locked, as the test would otherwise prove nothing.
    const int earned = GameController::CheckUnLockTowerIndex();
    ASSERT_GT(earned, GameDataUtils.m_CurrentTowerMax);
    OpenShop();
    Pick(kRebirth);
    TapAndSettle("ContinueButton");
    ASSERT_TRUE(game.Visible("UI_ReSetAnimPanel"));
    // Leaves in the middle of the show, so the unlocks must have been stored before it began and
    // not at its end.
    game.Restart();
    EXPECT_EQ(GameDataUtils.m_CurrentTowerMax, earned);
    EXPECT_TRUE(GameDataUtils.m_UnlockTowerDataList.at(earned).IsUnlock);
}

TEST_F(BoosterShop, TheVideoRowCoolsDownInRealSecondsAndSellsOut) {
    int& cooldown = GameDataUtils.CurrentAdsBuyTimeJumpCD;
    // Five videos make a day's supply, so the next one is the fourth and the one after it sells
    // the row out.
    GameDataUtils.CurrentAdsBuyTimeJumpNum = 3;
    OpenShop();
    Pick(kVideo);
    ASSERT_TRUE(game.WaitFor([] { return GameDataUtils.CurrentAdsBuyTimeJumpNum == 4; }, 5));
    EXPECT_EQ(GameDataUtils.ConsumablePropsDir.at(0).StrId, "TJ-30Min");
    game.Wait(2);
    while (game.Top() != "UI_BoosterPanel") Game().CloseCurrentPanelNotAnim();

    // Showing the tab again and again must not start further countdowns, which would each take
    // their own second off.
    const int before = cooldown;
    for (int i = 0; i < 5; ++i) Game().boosterPanel->ChangeContent("Booster");
    // The countdown has to go on behind a closed panel; five seconds are allowed a difference of
    // one tick.
    game.Tap("btnClosePanel");
    game.Wait(5);
    EXPECT_NEAR(before - cooldown, 5, 1) << "showing the tab takes no time off, and closing it stops nothing";

    // Ends the cooldown at once, and the wait lets the next tick of the countdown notice it.
    cooldown = 0;
    game.Wait(1.1f);
    Game().OpenUIBoosterPanel(false, false);
    Pick(kVideo);
    ASSERT_TRUE(game.WaitFor([] { return GameDataUtils.CurrentAdsBuyTimeJumpNum == 5; }, 5));
    EXPECT_EQ(game.TextOf("boosterCell0/btnBuy"), "Come back tomorrow");

    // Sold out is part of the saved state, so a restart must not give the videos back.
    game.Restart();
    OpenShop();
    EXPECT_EQ(game.TextOf("boosterCell0/btnBuy"), "Come back tomorrow");
}

TEST_F(BoosterShop, TheVideoRowPaysTheMinutesThatItNames) {
    // An amount different from the usual half hour, so a fixed 30 minutes in a name or in the
    // payment would fail.
    GameDataUtils.BoosterItemDataList.at(kVideo).RewardNum = 45;
    OpenShop();
    EXPECT_EQ(game.TextOf("boosterCell0/txtName"), "45-minute time jump");
    Pick(kVideo);
    ASSERT_TRUE(game.WaitFor([] { return HeadlessGame::Top() == "UI_TurntableRewardPanel"; }, 5));
    game.Wait(0.5f);
    EXPECT_EQ(game.TextOf("RewardText_1"), "45-minute time jump");

    const BigInteger before = GameDataUtils.m_CurrentMoney;
    game.Tap("UseButton");
    const BigInteger gain = GameDataUtils.m_CurrentMoney - before;
    EXPECT_GE(gain, MapRoot::CaculateBoosterReward(45 * 60));
    // The upper limit leaves room for ordinary income that arrives with the tap, while a clearly
    // longer jump would exceed it.
    EXPECT_LT(gain, MapRoot::CaculateBoosterReward(50 * 60));
}

TEST_F(BoosterShop, RowsAndTabsGoByProgressAndWorld) {
    // Before the first rebirth the video and quick rebirth rows are hidden, but the points are
    // already on sale.
    GameDataUtils.m_ReSetCount = 0;
    OpenShop();
    EXPECT_FALSE(IsOffered(kVideo));
    EXPECT_FALSE(IsOffered(kRebirth));
    EXPECT_TRUE(IsOffered(kThreePoints));
    TapAndSettle("btnClosePanel");
    OpenShop();
    EXPECT_EQ(Game().boosterPanel->BoosterPanelCurrentTagName(), "Treasure");
    TapAndSettle("btnClosePanel");

    // The rebirth count is still 0 here, so in these worlds the two rows do not depend on it. The
    // points are sold in world 1 but not in world 2, and neither has the treasure tab.
    for (const int world : {1, 2}) {
        game.GoToWorld(world);
        Game().OpenUIBoosterPanel(true, false);
        game.RunFrames(1);
        EXPECT_TRUE(IsOffered(kVideo));
        EXPECT_TRUE(IsOffered(kRebirth));
        EXPECT_EQ(IsOffered(kThreePoints), world == 1);
        EXPECT_FALSE(game.Visible("btnTreasure"));
    }
}

}  // namespace
