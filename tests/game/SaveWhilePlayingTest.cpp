#include <gtest/gtest.h>

#include <optional>

#include "engine/storage/Preferences.h"
#include "events/promotions/UIActivityItem.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "social/shop/UI_CommonPack_Mono.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "support/ShopHelpers.h"
#include "support/Stages.h"

namespace {

constexpr int kHour = 3600;

/// The current world's.
std::string StoredMark() { return Preferences::GetString("GatherImdex" + std::to_string(GameDataUtils.CurrentWorld)); }

/// Whether the game saves within `seconds` of play.
bool SavesWithin(HeadlessGame& game, float seconds) {
    const std::string mark = StoredMark();
    return game.WaitFor([&] { return StoredMark() != mark; }, seconds);
}

/// A player who keeps the window in front, with one shop that earns by itself or one that waits for a manager.
HeadlessGame PlayerWithAShop(bool managed) {
    return HeadlessGame({.save = "started", .prepare = [managed] {
                             Stages::FinishAllGuides();
                             Stages::UnlockAllFeatures();
                             Stages::OpenLines(1, 10, managed);
                         }});
}

TEST(SaveWhilePlaying, AKillLosesNoMoreThanTheLastMinute) {
    HeadlessGame game = PlayerWithAShop(false);
    Press(game, "DiamondShopButon");
    const int diamonds = GameDataUtils.m_CurrentDiamondNum + GameDataUtils.DiamondShopInfoList[0].GetDiamondNum;
    game.Tap("btnBuy");
    game.Wait(0.5f);
    Press(game, "OKButton");
    Game().CloseCurrentPanel();
    GameDataUtils.m_CurrentMoney = GameDataUtils.VipUpgradeDataInfoList[0].Price;
    Game().OpenUIUpgradePanel("vip", false);
    game.Wait(1.1f);
    Press(game, "btnVipBuy");
    Game().CloseCurrentPanel();
    ASSERT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds);
    ASSERT_TRUE(GameDataUtils.m_ProductionData[0].Auto);

    game.SetFrameRate(20);  // a slow machine's minute is a minute too
    game.Wait(70);
    const int64_t sinceSave = Game().GetRunningTimeIndex() - std::stoll(StoredMark());
    EXPECT_LE(sinceSave, 60);
    game.SetFrameRate(HeadlessGame::kFramesPerSecond);  // for a start as quick as the one that the payment expects
    game.RestartAfterCrash(kHour);
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds);
    EXPECT_TRUE(GameDataUtils.m_ProductionData[0].Auto);

    const ProductionData& line = GameDataUtils.m_ProductionData[0];
    game.Until("BG_offline/Close", 5);
    const BigInteger before = GameDataUtils.m_CurrentMoney;
    game.Tap("BG_offline/Close");
    const double secondsPaid =
        (GameDataUtils.m_CurrentMoney - before).ToDouble() * line.OutTime / line.Price.ToDouble();
    EXPECT_NEAR(secondsPaid, kHour + sinceSave, 3) << "the time since the save, and not since the start";
}

// Goods that the player paid for do not wait for the minute, in any world; the save still waits for the home screen,
// so that the pop-ups that show them are neither lost nor shown twice.
TEST(SaveWhilePlaying, APurchaseIsKeptAtTheFirstQuietMoment) {
    HeadlessGame game{{.save = "late"}};
    struct Case {
        const char* name;
        int world;
        std::function<void()> buy;
        /// The diamonds that it gives, if it gives a known number.
        std::optional<int> diamonds;
        /// What else it gives, or the offer's state, as it is after the purchase.
        std::function<bool()> kept;
        /// A level of the lowest shop on screen is bought before.
        bool andALevel = false;
        /// What the offer needs to be on offer, kept by the save before.
        std::function<void()> offered = [] {};
    };
    const auto buyDiamonds = [&game] {
        Game().OpenDiamondShopPanel();
        game.Wait(0.5f);
        game.Tap("btnBuy");
    };
    const auto buyPack = [&game](int pack) {
        return [&game, pack] {
            Game().OpenUICommonPack_Mono(pack);
            game.Wait(0.5f);
            Game().UICommonPack_Mono->OnBtnBuyClick();
        };
    };
    const auto buyPass = [&game] {
        Game().OpenBattlePassPayPanel();
        game.Wait(0.5f);
        game.Tap("BackGroup/btn_Buy");
    };
    const auto buyBuilding = [&game] {
        Game().OpenDiamondShopPanel();
        game.Wait(0.5f);
        UIActivityItem::ClickPage3();
    };
    const auto buySeniorLines = [&game] {
        Game().OpenPurchaseLinePanel(0);
        game.Wait(0.5f);
        game.Tap("BG/DollarButton");
    };
    // Their flag belongs to the festival's state, which a start loads only on the way there.
    const auto seniorLinesKept = [&game] {
        if (GameDataUtils.CurrentWorld != 2) game.GoToWorld(2);
        return GameDataUtils.isPurchaseSeniorProductionLine;
    };
    const int pinch = GameDataUtils.DiamondShopInfoList[0].GetDiamondNum;
    const auto diamondsAlone = [] { return true; };
    const std::vector<Case> cases{
        {"Pinch of Diamonds at home", 0, buyDiamonds, pinch, diamondsAlone, true},
        {"Pinch of Diamonds in the underground", 1, buyDiamonds, pinch, diamondsAlone},
        {"the main world's pack", 0, buyPack(10001), 60, [] { return GameDataUtils.isBuyGift == 2; }},
        {"a festival's pack", 2, buyPack(30001), {}, [] { return GameDataUtils.isBuyGiftActivity == 2; }},
        {"the pass", 0, buyPass, 0, [] { return GameDataUtils.userBattlePass.isUnlockAdvanced; }},
        {"the gift of a building", 0, buyBuilding, 300, [] { return GameDataUtils.IsBuyNewTower; }},
        {"a festival's upper lines", 2, buySeniorLines, 0, seniorLinesKept, false,
         [] { GameDataUtils.isPurchaseSeniorProductionLine = false; }},
    };
    for (const Case& purchase : cases) {
        SCOPED_TRACE(purchase.name);
        if (GameDataUtils.CurrentWorld != purchase.world) game.GoToWorld(purchase.world);
        purchase.offered();
        game.Away(1);  // which saves, and starts the minute again
        game.RunToHome();
        while (game.Top() != "UI_MenuNavigation") Game().CloseCurrentPanelNotAnim();
        int shown = 0;
        int level = 0;
        if (purchase.andALevel) {
            while (!game.Visible(fmt::format("Line{}/Floor/LevelUpButton", shown))) ASSERT_LT(++shown, kLineCount);
            ProductionData& line = GameDataUtils.m_ProductionData[shown];
            GameDataUtils.m_CurrentMoney = line.Cost * 2;
            level = line.Level + line.TargetLevel;
            game.Tap(fmt::format("Line{}/Floor/LevelUpButton", shown));
            ASSERT_EQ(line.Level, level);
        }
        const int diamonds = GameDataUtils.m_CurrentDiamondNum;
        const std::string mark = StoredMark();

        purchase.buy();
        game.Wait(5);
        const int paid = GameDataUtils.m_CurrentDiamondNum - diamonds;
        if (purchase.diamonds) EXPECT_EQ(paid, *purchase.diamonds);
        ASSERT_TRUE(purchase.kept());
        if (game.Top() != "UI_MenuNavigation") EXPECT_EQ(StoredMark(), mark) << "not while its panels are open";
        while (game.Top() != "UI_MenuNavigation") Game().CloseCurrentPanelNotAnim();
        game.Wait(2);
        EXPECT_NE(StoredMark(), mark);

        game.RestartAfterCrash(10);
        while (game.Top() != "UI_MenuNavigation") Game().CloseCurrentPanelNotAnim();
        EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds + paid);
        EXPECT_TRUE(purchase.kept());
        if (purchase.andALevel) EXPECT_EQ(GameDataUtils.m_ProductionData[shown].Level, level);
    }
}

TEST(SaveWhilePlaying, WaitsUntilNothingIsInFlightOrOnOffer) {
    HeadlessGame game = PlayerWithAShop(true);
    struct Case {
        const char* name;
        std::function<void()> begin;
        /// Runs twice a second, for what would end too soon by itself.
        std::function<void()> keepUp;
        std::function<void()> end;
    };
    const std::vector<Case> cases{
        {"an offline dialog", [&game] { game.Away(kHour); }, {}, [&game] { game.Tap("BG_offline/Close"); }},
        {"another panel", [] { Game().OpenMilestoneViewPanel(0); }, {}, [] { Game().CloseCurrentPanel(); }},
        {"a video", [] { Sdk().SetADSPlaying(true); }, {}, [] { Sdk().SetADSPlaying(false); }},
        {"a flight of diamonds", {}, [] { Game().succesShare(); }, {}},
        {"the rebirth's flight down the tower", {}, [] { Events::DisPatchEvent("ReSetCameraPosToStart"); }, {}},
    };
    for (const Case& situation : cases) {
        SCOPED_TRACE(situation.name);
        game.Away(1);  // which saves, and starts the minute again
        game.RunToHome();
        if (situation.begin) situation.begin();
        const std::string mark = StoredMark();
        for (int tick = 0; tick < 150; ++tick) {
            if (situation.keepUp) situation.keepUp();
            game.Wait(0.5f);
        }
        EXPECT_EQ(StoredMark(), mark);
        if (situation.end) situation.end();
        EXPECT_TRUE(SavesWithin(game, 3));
        EXPECT_TRUE(SavesWithin(game, 61)) << "and then once a minute";
    }
}

}  // namespace
