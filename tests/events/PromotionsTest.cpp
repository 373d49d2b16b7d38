/*
 * Starts the game at chosen dates and checks when promotions open and close, what they announce
 * and how they change prices, buffs and gifts. The helpers set the remote switches and the virtual
 * clock, so the date picks the promotion that a test meets. The tests then follow the pop-up into
 * the shop or buff panel and back to the home screen, and also count the reported events. The
 * switches are set anew for each game that needs them, as one test clears them midway.
 */
#include <gmock/gmock.h>

#include "events/promotions/UIActivityItem.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisor.h"
#include "support/HeadlessGame.h"
#include "support/ShopHelpers.h"

namespace {

constexpr char kHome[] = "UI_MenuNavigation";
constexpr char kPromotion[] = "UI_EventPromotePanel";

void SwitchAllOn() { SDKSupervisor::SetRemoteSwitches({"1001", "2001", "2002", "3001", "10001"}); }

/// In March 2026 the promotions begin on the 4th (3001), 7th (2001), 10th (10001), 14th (1001) and 21st (2002).
GameSetup At(DateTime start, bool switchedOn = true) {
    GameSetup setup;
    if (switchedOn) setup.prepare = SwitchAllOn;
    setup.options.virtualStart = start;
    return setup;
}

GameSetup OnMarch(int day) { return At(DateTime(2026, 3, day, 9)); }

}  // namespace

TEST(Promotions, NoneRunsWhileTheSwitchIsOff) {
    // This day falls into a diamond sale, so the switch alone keeps it from running.
    HeadlessGame game(At(DateTime(2026, 3, 7, 9), false));
    EXPECT_EQ(game.Top(), kHome);
    EXPECT_FALSE(GameDataUtils.GetGameEventActive(GameEventType::Recharge_discount2001));
    EXPECT_FALSE(game.Visible("GameEventButton"));
}

TEST(Promotions, WindowsRepeatOnTheirGridAndCloseBeforeOthersOpen) {
    HeadlessGame game(OnMarch(2));
    const GameEventData next = GameDataUtils.GetGameEventData(GameEventType::Booster_discount3001);
    const int64_t start = next.EventStartDataTime;
    const int64_t length = next.EventDuration;
    // Pairs an offset from the window's start with the seconds that should be left. The start is
    // inside and the end outside: at the last second 1 remains, then 0. Three periods and an hour
    // later, an hour of the fourth window is gone, so the period runs from start to start.
    const std::pair<int64_t, int64_t> secondsLeftAt[] = {
        {-1, 0}, {0, length}, {length - 1, 1}, {length, 0}, {3 * next.EventCD + 3600, length - 3600}};
    for (const auto& [offset, secondsLeft] : secondsLeftAt) {
        std::vector<bool> reports;
        // One callback serves both arguments, which records openings and closings in a single
        // sequence.
        const auto note =
            Callback<GameEventData>::Unowned([&](const GameEventData& event) { reports.push_back(event.Active); });
        GameDataUtils.CheckGameEventActive(start + offset, note, note);
        const GameEventData event = GameDataUtils.GetGameEventData(GameEventType::Booster_discount3001);
        EXPECT_EQ(event.CurrentDuration, secondsLeft) << offset;
        // Each check reports all five promotions, the inactive ones first. An opening promotion
        // thus comes last, after the others have cleaned up.
        EXPECT_THAT(reports, testing::ElementsAre(false, false, false, false, secondsLeft > 0)) << offset;
    }
    // The window opens at offset 0 and again three periods later. It ends once, at its full
    // length; the check before the start ends nothing, as nothing was open.
    EXPECT_EQ(TimesReported("activity_open_3001"), 2);
    EXPECT_EQ(TimesReported("activity_end_3001"), 1);
}

TEST(Promotions, ADiamondSaleAnnouncesItselfAndCutsThePrices) {
    HeadlessGame game(OnMarch(7));
    game.Wait(0.5f);
    ASSERT_EQ(game.Top(), kPromotion);
    EXPECT_FALSE(game.Visible("PromoteIcon/TagText"));
    // A tap on a bare position, not on a named button, leads to the shop too.
    game.Tap(Vec2{20, 1900});
    game.Wait(0.5f);

    ASSERT_EQ(game.Top(), "UI_DiamondShopPanel");
    EXPECT_EQ(game.TextOf("DiscountCostText"), "$0.79");
    EXPECT_EQ(game.Require("DiscountMask")->SizeDelta(), Vec2(100, 9));
    EXPECT_EQ(game.Require("DiscountTag")->Parent()->SiblingIndex(), 2);
    Press(game, "DiamondItem/btnBuy");
    EXPECT_EQ(TimesReported("shopevent_50_success"), 1);
    Press(game, "OKButton");
    Press(game, "btnClosePanel");
    EXPECT_EQ(game.Top(), kHome) << "the pop-up comes once in a run";

    // Turning the switches off during the sale must remove every sign of it the next time the shop
    // opens.
    SDKSupervisor::SetRemoteSwitches({});
    Press(game, "DiamondShopButon");
    EXPECT_FALSE(game.Visible("DiscountCostText") || game.Visible("DiscountMask") || game.Visible("DiscountTag"));
}

TEST(Promotions, ABoosterSaleLeadsToTheBoosterShop) {
    HeadlessGame game(OnMarch(4));
    game.Wait(0.5f);
    EXPECT_TRUE(game.Visible("PromoteIcon/TagText"));
    Press(game, "ExcellentBtn");
    EXPECT_EQ(game.Top(), "UI_BoosterPanel");
    // Read from the configuration, so a changed price doesn't break the test.
    const std::string price = GameDataUtils.GetBoosterEventCildConfigs("3001").ValueList.at(1);
    EXPECT_THAT(game.TextOf("UI_BoosterPanel"), testing::HasSubstr("| " + price + " |"));
}

TEST(Promotions, TheBuffIsFourfoldUntilItsCountdownEnds) {
    // Starts 30 seconds before midnight, when this promotion ends, so the whole end of the
    // countdown can be played out.
    HeadlessGame game(At(DateTime(2026, 3, 15, 23, 59, 30)));
    ASSERT_EQ(game.Top(), kPromotion);
    EXPECT_EQ(Game().MainBuffMul, 4);
    game.Wait(0.5f);
    Press(game, "ExcellentBtn");
    EXPECT_EQ(game.Top(), "UI_MainBuffPanel");
    Game().CloseCurrentPanelNotAnim();
    Press(game, "GameEventButton");
    EXPECT_TRUE(game.WaitFor([&] { return game.TextOf("PromoteIcon/TimeText").ends_with("00:00:01"); }, 31));
    game.Wait(1.5f);
    ASSERT_EQ(game.Top(), "UI_EventOverPanel");
    Press(game, "EndBtn");
    game.Wait(3);
    EXPECT_EQ(game.Top(), kHome);
    // The buff falls back to its usual threefold.
    EXPECT_EQ(Game().MainBuffMul, 3);
    EXPECT_FALSE(game.Visible("GameEventButton"));
}

TEST(Promotions, TheBuildingGiftIsGivenOnceAndKept) {
    HeadlessGame game(OnMarch(10));
    EXPECT_EQ(game.Top(), kHome) << "a gift has no pop-up";
    const size_t buildings = GameDataUtils.TowerUnlockInfoData.size();
    const int diamonds = GameDataUtils.m_CurrentDiamondNum;
    Press(game, "DiamondShopButon");
    game.Wait(5);
    Press(game, "Page3/btnBuy");
    // Calls the claim again directly, past the hidden button; the gift of 300 diamonds must not be
    // paid twice.
    UIActivityItem::ClickPage3();
    EXPECT_FALSE(Game().SetBannerBoolArray()[2]);
    EXPECT_FALSE(game.Visible("Point2"));

    // Checks the same values before and after a restart. The old count of buildings is also the
    // index of the new one.
    for (const bool restarted : {false, true}) {
        if (restarted) game.Restart();
        EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds + 300);
        EXPECT_EQ(GameDataUtils.TowerUnlockInfoData.size(), buildings + 1);
        EXPECT_TRUE(GameDataUtils.m_UnlockTowerDataList.at(buildings).IsUnlock);
    }
}
