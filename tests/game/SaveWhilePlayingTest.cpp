#include <gtest/gtest.h>

#include <optional>

#include "engine/animation/Animation.h"
#include "engine/core/Device.h"
#include "engine/storage/Preferences.h"
#include "events/pass/BattlePass.h"
#include "events/promotions/UIActivityItem.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "mainscreen/dialogs/UIMessagePanel.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "rewards/boosters/PermanentMultiplier.h"
#include "social/shop/UI_CommonPack_Mono.h"
#include "state/GameDataUtils.h"
#include "support/Guides.h"
#include "support/HeadlessGame.h"
#include "support/ShopHelpers.h"
#include "support/Stages.h"
#include "world/buildings/ChoseScrollView.h"
#include "world/hub/MapRoot.h"

namespace {

constexpr int kHour = 3600;
constexpr char kHome[] = "UI_MenuNavigation";

/// The current world's.
std::string StoredMark() { return Preferences::GetString("GatherImdex" + std::to_string(GameDataUtils.CurrentWorld)); }

/// Whether the game saves within `seconds` of play.
bool SavesWithin(HeadlessGame& game, float seconds) {
    const std::string mark = StoredMark();
    return game.WaitFor([&] { return StoredMark() != mark; }, seconds);
}

/// Closes whatever is up, down to the home screen.
void CloseToHome(HeadlessGame& game) {
    while (game.Top() != kHome) Game().CloseCurrentPanelNotAnim();
}

/// At home, just after a save: whatever happens next is all that a kill could lose.
void AtHomeJustSaved(HeadlessGame& game) {
    game.Away(1);  // which saves, and starts the minute again
    game.RunToHome();
    CloseToHome(game);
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

// Goods that the player paid for do not wait for the minute, nor for the home screen, in any world: a kill a second
// later, with their panels and pop-ups still open, keeps them once.
TEST(SaveWhilePlaying, APurchaseIsKeptAtOnceWhereverItIsMade) {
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
        AtHomeJustSaved(game);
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
        game.Wait(1);
        const int paid = GameDataUtils.m_CurrentDiamondNum - diamonds;
        if (purchase.diamonds) EXPECT_EQ(paid, *purchase.diamonds);
        ASSERT_TRUE(purchase.kept());
        EXPECT_NE(StoredMark(), mark);

        game.RestartAfterCrash(10);
        CloseToHome(game);
        EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds + paid);
        EXPECT_TRUE(purchase.kept());
        if (purchase.andALevel) EXPECT_EQ(GameDataUtils.m_ProductionData[shown].Level, level);
    }
}

/// What a player holds that a kill could lose or give twice.
struct Holdings {
    int diamonds = GameDataUtils.m_CurrentDiamondNum;
    int tickets = GameDataUtils.m_CurrentGoldTicket;
    int props = PropsHeld();
    int managers = static_cast<int>(std::ranges::count(GameDataUtils.PlayerUpgradeData.HadBoughtVipUpgrade, true));

    static int PropsHeld() {
        int count = 0;
        for (const ConsumableProps& prop : GameDataUtils.ConsumablePropsDir) count += prop.CurrentNumb + 1;
        for (const PermanentProps& asset : GameDataUtils.PermanentPropsList) count += asset.CurrentNumb + 1;
        return count;
    }
    bool operator==(const Holdings&) const = default;
};

void PrintTo(const Holdings& held, std::ostream* out) {
    *out << fmt::format("{} diamonds, {} tickets, {} props, {} managers", held.diamonds, held.tickets, held.props,
                        held.managers);
}

// Whatever is up when the minute ends, the save writes the game as it will stand once what is under way has been
// given: a restart after a kill then has each thing once, and nothing bought without its price.
TEST(SaveWhilePlaying, AKillOnAnyScreenKeepsWhatWasGivenOnce) {
    HeadlessGame game{{.save = "late"}};
    struct Case {
        const char* name;
        /// Seconds into the minute at which it begins, for what lasts too short a time to wait a minute through.
        float at;
        /// Opens its screen and acts there, and gives the holdings as they will stand.
        std::function<Holdings()> begin;
        /// It is still under way or on screen.
        std::function<bool()> stillUp;
    };
    const auto onAPanel = [] { return Game().GetCurrentPanelName() != kHome; };
    const auto twoManagers = [&game] {
        Game().OpenUIUpgradePanel("vip", false);
        game.Wait(1.1f);
        for (int manager = 0; manager < 2; ++manager) {
            GameDataUtils.m_CurrentMoney = Game().OneQ * Game().OneQ;
            Press(game, "btnVipBuy");
        }
        return Holdings();
    };
    const auto aTimeJump = [&game] {
        Press(game, "btnPropeller");
        Press(game, "boosterCell1/btnBuy");
        Press(game, "btnYes");
        return Holdings();
    };
    const auto aChest = [&game] {
        Press(game, "btnPropeller");
        Press(game, "btnTreasure");
        Press(game, "btnOpenDeluxChest");
        Press(game, "ContinueButton");
        return Holdings();
    };
    const auto aSpin = [&game] {
        Press(game, "Grid2/TurntableButton");
        game.Tap("WhirlButton");
        game.Wait(1);
        return Holdings();
    };
    const auto aFlight = [] {
        Holdings held;
        Game().succesShare();
        held.diamonds += 20;
        return held;
    };
    int landed = 0;
    const std::vector<Case> cases{
        {"the Upgrades panel, two managers bought", 0, twoManagers, onAPanel},
        {"the booster panel, a time jump bought", 0, aTimeJump, onAPanel},
        {"a deluxe chest being opened", 0, aChest, onAPanel},
        {"the wheel mid-spin", 58, aSpin,
         [&game] { return game.Require("TurntableBackGroup/Turntable")->Get<Animation>()->IsPlaying(); }},
        {"a flight of diamonds", 59, aFlight, [&landed] { return GameDataUtils.m_CurrentDiamondNum < landed; }},
    };
    for (const Case& screen : cases) {
        SCOPED_TRACE(screen.name);
        AtHomeJustSaved(game);
        GameDataUtils.m_CurrentDiamondNum = 500;
        if (screen.at > 0) {
            ASSERT_TRUE(SavesWithin(game, 61));  // the minute starts again here
            game.Wait(screen.at);
        }
        const Holdings before;
        const Holdings willStand = screen.begin();
        landed = willStand.diamonds;
        ASSERT_NE(willStand, before) << "something was bought or won";
        const std::string mark = StoredMark();
        ASSERT_TRUE(game.WaitFor([&] { return StoredMark() != mark; }, 61)) << "the minute's save";
        EXPECT_TRUE(screen.stillUp()) << "saved before it ended";

        game.RestartAfterCrash(10);
        CloseToHome(game);
        EXPECT_EQ(Holdings(), willStand);
    }
}

// Whatever diamonds or tickets buy is kept with its price at once, on any screen and in any world: a kill a second
// later, with whatever pop-up shows the goods still up, keeps both once.
TEST(SaveWhilePlaying, ASpendOfDiamondsOrTicketsIsKeptAtOnceWhereverItIsMade) {
    HeadlessGame game{{.save = "late"}};
    struct Case {
        const char* name;
        int world;
        std::function<void()> buy;
        int diamonds;
        int tickets;
        /// It gives money, which the restart must hold once.
        bool paysMoney = false;
        /// The goods as they stand after the purchase, bar money.
        std::function<std::string()> goods = [] { return std::string(); };
        /// What the offer needs to be on offer, kept by the save before.
        std::function<void()> offered = [] {};
    };
    const auto fromTheBoosterShop = [&game](int row, const char* confirm) {
        return [&game, row, confirm] {
            Press(game, "btnPropeller");
            if (row >= 5) {  // below the fold
                game.Drag({540, 1500}, {540, 500}, 0.3f);
                game.Wait(1);
            }
            Press(game, fmt::format("boosterCell{}/btnBuy", row));
            Press(game, confirm);
        };
    };
    const auto aTimeJump = fromTheBoosterShop(1, "btnYes");
    const auto threePoints = fromTheBoosterShop(5, "btnYes");
    const auto aQuickRebirth = fromTheBoosterShop(9, "ContinueButton");
    const auto aDeluxeChest = [&game] {
        Press(game, "btnPropeller");
        Press(game, "btnTreasure");
        Press(game, "btnOpenDeluxChest");
        Press(game, "ContinueButton");
    };
    const auto fameForDiamonds = [&game] {
        for (const char* button : {"btnRebirth", "RiseFameButton", "DontReSetButton", "ContinueButton"}) {
            Press(game, button);
        }
    };
    const auto aLineForDiamonds = [&game] {
        Game().OpenPurchaseLinePanel(0);
        game.Wait(0.5f);
        game.Tap("BG/DiamondButton");
    };
    constexpr int kDiamondBuilding = 10;
    const auto aBuilding = [&game] {
        Game().OpenMessagePanel(true);
        Game().MessagePanel->ChangeTag(UIMessagePanel::kTowerTab);
        game.Wait(1);
        const Ref<ChoseScrollView> carousel = game.Require("Carousel")->Get<ChoseScrollView>();
        carousel->UpdateSelection(kDiamondBuilding);
        game.Wait(0.6f);
        game.Tap(game.PointOf(*carousel->GetNode()->Children().back()->Find("Image/choseBtn")));
        game.Wait(0.6f);
        game.Tap("BackGroup/Yes");
    };
    const auto threeTickets = [&game] {
        Game().OpenExchangeGoldTicketPanel();
        game.Wait(0.5f);
        game.Tap("btnAddTickets");  // from one
        game.Tap("btnAddTickets");
        Press(game, "btnExchange");
        game.Tap("btnYes");
    };
    const auto aCounselor = [&game] {
        Press(game, "btnUpgrade");
        Press(game, "btnCounselor");
        Press(game, "btnBuy");
        game.Tap("btnYes");
    };
    const auto aMissionRefresh = [&game] {
        Game().OpenUIMissionRefreshPanel_Mono();
        game.Wait(0.5f);
        game.Tap("BackGroup/RefreshButton");
    };
    const auto welcomeBackTimesFive = [&game] {
        game.Away(kHour);
        game.Until("BG_offline/OnceGem", 5);
        game.Wait(2.5f);
        Press(game, "BG_offline/OnceGem");
        game.Tap("ContinueButton");
    };

    const auto fame = [] { return GameController::TotalPrestige().ToString(); };
    const auto multiplier = [] { return std::to_string(PermanentMultiplier::Total()); };
    const auto props = [] { return std::to_string(Holdings::PropsHeld()); };
    const auto building = [] {
        return std::to_string(GameDataUtils.m_UnlockTowerDataList.at(kDiamondBuilding).IsUnlock);
    };
    const auto counselor = [] { return std::to_string(GameDataUtils.PlayerUpgradeData.CounselorCurrentLevelList[0]); };
    const auto seniorLines = [] { return std::to_string(GameDataUtils.isPurchaseSeniorProductionLine); };
    const auto missions = [] {
        std::string drawn = std::to_string(GameDataUtils.refreshCount);
        for (const auto& [id, mission] : GameDataUtils.missionStateDict) drawn += " " + id;
        return drawn;
    };
    // More than the fame held, which each rebirth raises.
    const auto enoughFame = [](int digits) {
        return [digits] {
            GameController::ADDMoney(BigInteger::Pow(10, digits));
            Game().MathfNextPrestige();
        };
    };

    const std::vector<Case> cases{
        {"a time jump at home", 0, aTimeJump, 40, 0, true},
        {"a time jump in the underground", 1, aTimeJump, 40, 0, true},
        {"a time jump in a festival", 2, aTimeJump, 40, 0, true},
        {"Multiplier +3", 0, threePoints, 100, 0, false, multiplier},
        {"a deluxe chest", 0, aDeluxeChest, 80, 0, false, props},
        {"the welcome-back money times five", 0, welcomeBackTimesFive, 10, 0, true},
        {"the quick rebirth", 0, aQuickRebirth, 100, 0, false, fame, enoughFame(30)},
        {"fame for diamonds", 0, fameForDiamonds, 0, 0, false, fame, enoughFame(40)},
        {"a building", 0, aBuilding, 0, 0, false, building,
         [] { GameDataUtils.m_UnlockTowerDataList.at(kDiamondBuilding).IsUnlock = false; }},
        {"tickets at the ticket office", 0, threeTickets, 18, -3},
        {"a counselor for tickets", 0, aCounselor, 0, 0, false, counselor,
         [] { GameDataUtils.m_CurrentGoldTicket = 10'000; }},
        {"a festival's upper lines for diamonds", 2, aLineForDiamonds, 0, 0, false, seniorLines,
         [] { GameDataUtils.isPurchaseSeniorProductionLine = false; }},
        {"a festival's missions drawn again", 2, aMissionRefresh, 0, 0, false, missions,
         [] { GameDataUtils.refreshCount = 5; }},
    };
    for (const Case& spend : cases) {
        SCOPED_TRACE(spend.name);
        if (GameDataUtils.CurrentWorld != spend.world) game.GoToWorld(spend.world);
        GameDataUtils.m_CurrentDiamondNum = 1000;
        spend.offered();
        AtHomeJustSaved(game);
        const int diamonds = GameDataUtils.m_CurrentDiamondNum;
        const int tickets = GameDataUtils.m_CurrentGoldTicket;
        const BigInteger money = GameDataUtils.m_CurrentMoney;
        const std::string mark = StoredMark();

        spend.buy();
        const BigInteger standing = GameDataUtils.m_CurrentMoney + Game().WhatIsStillOwed().money;
        const std::string goods = spend.goods();
        game.Wait(1);
        const int diamondsPaid = diamonds - GameDataUtils.m_CurrentDiamondNum;
        const int ticketsPaid = tickets - GameDataUtils.m_CurrentGoldTicket;
        if (spend.diamonds > 0) EXPECT_EQ(diamondsPaid, spend.diamonds);
        EXPECT_GT(diamondsPaid + ticketsPaid, 0);
        if (spend.tickets != 0) EXPECT_EQ(ticketsPaid, spend.tickets);
        EXPECT_NE(StoredMark(), mark);

        game.RestartAfterCrash(10);
        CloseToHome(game);
        // A start is in the main world, and loads another's state only on the way there.
        if (GameDataUtils.CurrentWorld != spend.world) game.GoToWorld(spend.world);
        EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds - diamondsPaid);
        EXPECT_EQ(GameDataUtils.m_CurrentGoldTicket, tickets - ticketsPaid);
        EXPECT_EQ(spend.goods(), goods);
        if (!spend.paysMoney) continue;
        const BigInteger gained = standing - money;
        const BigInteger held = GameDataUtils.m_CurrentMoney + Game().WhatIsStillOwed().money;
        EXPECT_GE(held, standing);
        EXPECT_LT(held, standing + gained / 2) << "once";
    }
}

// Whatever a video gives is kept at once, as what diamonds buy is, in any world and whatever pop-up shows it: a kill a
// second after it is given keeps it once, with the video counted and the cooldown that it starts.
TEST(SaveWhilePlaying, WhatAVideoGivesIsKeptAtOnceWhereverItIsGiven) {
    HeadlessGame game{{.save = "late"}};
    struct Case {
        const char* name;
        int world;
        /// Watches the video and does what its player does with the reward until the kill.
        std::function<void()> watch;
        /// It gives money, which the restart must hold once.
        bool paysMoney = false;
        /// The goods as they stand once given, bar money.
        std::function<std::string()> goods = [] { return std::string(); };
        /// What the offer needs to be on offer, kept by the save before.
        std::function<void()> offered = [] {};
    };
    // Up to the frame in which the reward has been given, which counts the video.
    const auto watchVideo = [&game](std::string_view button) {
        const int counted = GameDataUtils.TotalAdsCount;
        game.Tap(button);
        ASSERT_TRUE(game.WaitFor([counted] { return GameDataUtils.TotalAdsCount > counted; }, 30)) << button;
        // The time check that pays the time that it took covers the screen until it answers.
        ASSERT_TRUE(game.WaitFor([] { return HeadlessGame::Top() != "UI_CheckNetWorkPanel"; }, 30));
    };
    const auto pressAll = [&game](std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) Press(game, button);
    };
    const auto welcomeBackTimesSeven = [&] {
        game.Away(kHour);
        game.Until("BG_offline/Close", 10);
        watchVideo("BG_offline/DoubleAgain");
        game.Until("UI_OfflinePanel2/BG_offline/Close", 5);
        Press(game, "UI_OfflinePanel2/BG_offline/Close");
    };
    const auto aTimeJumpUsed = [&] {
        Press(game, "btnPropeller");
        watchVideo("boosterCell0/btnBuy");
        game.Until("UsePanel/UseButton", 5);
        Press(game, "UsePanel/UseButton");
        game.Until("OKButton", 5);
        Press(game, "OKButton");
    };
    const auto aTimeJumpKept = [&] {
        Press(game, "PropsBtn");
        watchVideo("PropsAdsItem/BG/Button");
        game.Until("UsePanel/LateButton", 5);
        Press(game, "UsePanel/LateButton");
    };
    const auto aFreeChest = [&] {
        pressAll({"btnPropeller", "btnTreasure"});
        watchVideo("btnOpenFreeChest");
    };
    const auto aSpin = [&] {
        Press(game, "Grid2/TurntableButton");
        watchVideo("WatchADSButton");
        game.Until("WhirlButton", 5);
        game.Tap("WhirlButton");
        ASSERT_TRUE(game.WaitFor([] { return HeadlessGame::Top() == "UI_TurntableRewardPanel"; }, 20));
    };
    const auto theProfitBoost = [&] {
        Press(game, "MainBuffButton");
        watchVideo("WatchADSButton");
    };
    const auto theHuntsCooldownEnded = [&] {
        Press(game, "TreasureHuntButton/Button");
        watchVideo("btn_WatchADS");
    };
    const auto aHuntWonWithMoreDigs = [&] {
        GameDataUtils.m_TreasureData = {{{1, 4, 11, 16}}};
        Game().OpenTreasureHuntPanel();
        game.Wait(1.5f);
        for (const int cell : {2, 3, 5, 6, 7, 8}) game.Tap(fmt::format("Cell{}", cell));
        game.Wait(1.5f);
        game.Until("WatchADSButton", 5);
        watchVideo("WatchADSButton");
        game.Wait(1);
        for (const int cell : {1, 4, 11, 16}) game.Tap(fmt::format("Cell{}", cell));
        game.Until("GetChestButton", 7);
        game.Tap("GetChestButton");
        ASSERT_TRUE(game.WaitFor([] { return HeadlessGame::Top() == "UI_OpenChestShowRewardPanel"; }, 5));
    };
    const auto aRebirthsExtraFame = [&] {
        pressAll({"btnRebirth", "RiseFameButton", "ReadyPanel/ReSetButton"});
        watchVideo("WatchADSButton");
    };
    const auto theFlyingBonusTimesFive = [&] {
        Game().OpenUIUFOADSPanel(BigInteger::Pow(10, 45), {});
        game.Wait(0.5f);
        watchVideo("UI_UFOAdsPanel/bg/watchAdsBtn");
    };
    const auto theAngel = [&] {
        Game().OpenUIUFOAngelPanel();
        game.Wait(0.5f);
        watchVideo("UI_UFOAngelPanel/BackGroup/Button");
    };
    const auto missionsDrawnAgain = [&] {
        Game().OpenUIMissionRefreshPanel_Mono();
        game.Wait(0.5f);
        watchVideo("BackGroup/RefreshButton");
    };
    const auto anInterstitialsThanks = [&] {
        Game().OpenRandomScreenAdsPanel(0);
        game.Wait(1.1f);
        watchVideo("ClickShowAds");
        game.Until("TapHint", 10);
    };

    const auto held = [] {
        const Holdings now;
        return fmt::format("{} diamonds, {} tickets, {} props", now.diamonds, now.tickets, now.props);
    };
    const auto diamondsHeldOrOwed = [] {
        return std::to_string(GameDataUtils.m_CurrentDiamondNum + Game().WhatIsStillOwed().diamonds);
    };
    const auto timeJumpVideos = [] {
        return fmt::format("{} today, cooling {}", GameDataUtils.CurrentAdsBuyTimeJumpNum,
                           GameDataUtils.CurrentAdsBuyTimeJumpCD > 0);
    };
    const auto propsVideos = [held] {
        return fmt::format("{}; {} today, cooling {}", held(), GameDataUtils.propsAdsWatchNum,
                           GameDataUtils.propsAdsCD > 0);
    };
    const auto uses = [](CDType type) { return GameDataUtils.GetNetWorkCDData(type).DailyUseCount; };
    const auto freeChests = [held, uses] { return fmt::format("{}; {} today", held(), uses(CDType::FreeChest)); };
    const auto spins = [held, uses] { return fmt::format("{}; {} spins", held(), uses(CDType::Turntable)); };
    const auto boost = [] {
        return fmt::format("{} watched, running {}", GameDataUtils.x3buffWatchAdsNum, MapRoot::AdsBuffSeconds() > 0);
    };
    const auto huntCooling = [] {
        return std::to_string(GameDataUtils.GetNetWorkCDData(CDType::TreasureHunt).CurrentCD > 0);
    };
    const auto hunts = [held, uses] { return fmt::format("{}; {} hunts", held(), uses(CDType::TreasureHunt)); };
    const auto fame = [] { return GameController::TotalPrestige().ToString(); };
    const auto missions = [] {
        std::string drawn = std::to_string(GameDataUtils.refreshCount);
        for (const auto& [id, mission] : GameDataUtils.missionStateDict) drawn += " " + id;
        return drawn;
    };
    const auto huntCoolingDown = [] {
        NetWorkCDData& record = GameDataUtils.m_NetWorkCDData.at("TreasureHunt");
        record.UniversalTime = GameDataUtils.m_UserSaveDateTime + 1000;
        record.CurrentCD = 1000;
        record.DailyUseCount = 1;
    };
    const auto aNewHuntOnOffer = [] {
        NetWorkCDData& record = GameDataUtils.m_NetWorkCDData.at("TreasureHunt");
        record.CurrentCD = 0;
        record.DailyUseCount = 0;
    };
    const auto aSpinForAVideo = [] {
        NetWorkCDData& record = GameDataUtils.m_NetWorkCDData.at("Turntable");
        record.IsFirstTime = false;
        record.CurrentCD = 0;
        record.EachCDUseCount = record.DailyUseCount = 0;
    };
    const auto noGoods = [] { return std::string(); };
    const auto shopsThatEarnAway = [] { Stages::OpenLines(4, 10, true); };
    const auto timeJumpReady = [] {
        GameDataUtils.CurrentAdsBuyTimeJumpCD = -1;
        GameDataUtils.CurrentAdsBuyTimeJumpNum = 0;
    };
    const auto enoughFame = [] {
        GameController::ADDMoney(BigInteger::Pow(10, 50));
        Game().MathfNextPrestige();
    };

    const std::vector<Case> cases{
        {"the booster shop's time jump at home", 0, aTimeJumpUsed, true, timeJumpVideos, timeJumpReady},
        {"the booster shop's time jump in the underground", 1, aTimeJumpUsed, true, timeJumpVideos, timeJumpReady},
        {"the booster shop's time jump in a festival", 2, aTimeJumpUsed, true, timeJumpVideos, timeJumpReady},
        {"the welcome-back money times seven at home", 0, welcomeBackTimesSeven, true},
        // Here the other worlds have no shop that earns while its player is away.
        {"the welcome-back money times seven in the underground", 1, welcomeBackTimesSeven, true, noGoods,
         shopsThatEarnAway},
        {"the welcome-back money times seven in a festival", 2, welcomeBackTimesSeven, true, noGoods,
         shopsThatEarnAway},
        {"the props' time jump, kept for later", 0, aTimeJumpKept, false, propsVideos},
        {"a free chest", 0, aFreeChest, false, freeChests},
        {"a spin of the wheel", 0, aSpin, false, spins, aSpinForAVideo},
        {"a spin of the wheel in a festival", 2, aSpin, false, spins, aSpinForAVideo},
        {"the profit boost", 0, theProfitBoost, false, boost},
        {"the end of the hunt's cooldown", 0, theHuntsCooldownEnded, false, huntCooling, huntCoolingDown},
        {"a hunt won with more digs", 0, aHuntWonWithMoreDigs, false, hunts, aNewHuntOnOffer},
        {"the rebirth's extra fame", 0, aRebirthsExtraFame, false, fame, enoughFame},
        {"the flying bonus times five", 0, theFlyingBonusTimesFive, true},
        {"the angel's half hour", 1, theAngel, true},
        {"a festival's missions drawn again", 2, missionsDrawnAgain, false, missions,
         [] { GameDataUtils.refreshCount = 1; }},
        {"an interstitial's thanks", 0, anInterstitialsThanks, false, diamondsHeldOrOwed},
    };
    for (const Case& video : cases) {
        SCOPED_TRACE(video.name);
        if (GameDataUtils.CurrentWorld != video.world) game.GoToWorld(video.world);
        video.offered();
        AtHomeJustSaved(game);
        const BigInteger money = GameDataUtils.m_CurrentMoney;

        video.watch();
        const int counted = GameDataUtils.TotalAdsCount;
        const BigInteger standing = GameDataUtils.m_CurrentMoney + Game().WhatIsStillOwed().money;
        const std::string goods = video.goods();
        game.Wait(1);

        game.RestartAfterCrash(10);
        CloseToHome(game);
        // A start is in the main world, and loads another's state only on the way there.
        if (GameDataUtils.CurrentWorld != video.world) game.GoToWorld(video.world);
        EXPECT_EQ(GameDataUtils.TotalAdsCount, counted);
        EXPECT_EQ(video.goods(), goods);
        if (!video.paysMoney) continue;
        const BigInteger gained = standing - money;
        const BigInteger now = GameDataUtils.m_CurrentMoney + Game().WhatIsStillOwed().money;
        EXPECT_GE(now, standing);
        EXPECT_LT(now, standing + gained / 2) << "once";
    }
}

// The welcome-back money that waits in a dialog is written as paid; collecting it after the save pays it once.
TEST(SaveWhilePlaying, AKillOnTheWelcomeBackDialogPaysItOnce) {
    HeadlessGame game = PlayerWithAShop(true);
    game.Away(kHour);
    game.Until("BG_offline/Close", 5);
    const BigInteger offered = Game().WhatIsStillOwed().money;
    ASSERT_GT(offered, 0);
    const BigInteger before = GameDataUtils.m_CurrentMoney;
    EXPECT_TRUE(SavesWithin(game, 61)) << "with the dialog up";
    EXPECT_TRUE(game.Visible("BG_offline/Close"));
    const BigInteger atTheKill = GameDataUtils.m_CurrentMoney;

    game.RestartAfterCrash(10);
    EXPECT_EQ(game.Top(), "UI_MenuNavigation") << "its absence is not offered again";
    EXPECT_GE(GameDataUtils.m_CurrentMoney, before + offered);
    EXPECT_LT(GameDataUtils.m_CurrentMoney, atTheKill + offered + offered / 10);
}

// The welcome-back money that waits for the home screen goes on waiting through a change of focus, whose save writes it
// as given: a kill or a quit after it then pays it once, and the start after them offers only its own absence.
TEST(SaveWhilePlaying, ALeavingSaveKeepsTheWelcomeBackMoneyWaitingAndARestartPaysItOnce) {
    HeadlessGame game = PlayerWithAShop(true);
    for (const bool crash : {true, false}) {
        SCOPED_TRACE(crash ? "a kill" : "a quit");
        CloseToHome(game);
        Game().OpenSettingPanel();
        game.Wait(1);
        game.Away(kHour);
        game.Wait(1);
        ASSERT_TRUE(Game().GetIsInUIHomeOpenOffline());
        const BigInteger owed = Game().WhatIsStillOwed().money;
        const BigInteger before = GameDataUtils.m_CurrentMoney;
        game.Away(1);
        EXPECT_TRUE(Game().GetIsInUIHomeOpenOffline()) << "it waits for its dialog";
        EXPECT_LT(GameDataUtils.m_CurrentMoney, before + owed / 10) << "and is not paid without it";

        crash ? game.RestartAfterCrash(10) : game.Restart(10);
        EXPECT_NE(game.Top(), "UI_OfflinePanel") << "ten seconds are not worth a dialog";
        EXPECT_GE(GameDataUtils.m_CurrentMoney, before + owed);
        EXPECT_LT(GameDataUtils.m_CurrentMoney, before + owed + owed / 10) << "once";
    }
}

// A world change writes the welcome-back money that waits, and whatever a pop-up still owes, into the world that is
// left, and the totals that all worlds share with them: the next world offers none of it, and the first comes back
// with it once.
TEST(SaveWhilePlaying, AWorldChangeLeavesWhatIsOwedWithTheWorldThatEarnedIt) {
    HeadlessGame game = PlayerWithAShop(true);
    Game().OpenSettingPanel();
    game.Wait(1);
    game.Away(kHour);
    game.Wait(1);
    ASSERT_TRUE(Game().GetIsInUIHomeOpenOffline());
    Game().OweUntilClaimed(game.Require("UI_SettingPanel")->Get<Component>(), {.diamonds = 30, .tickets = 4});
    const BigInteger owed = Game().WhatIsStillOwed().money;
    const BigInteger money = GameDataUtils.m_CurrentMoney;
    const BigInteger total = GameDataUtils.m_TotalMoney;
    const BigInteger allWorlds = GameDataUtils.m_AllWorldTotalMoney;
    const int diamonds = GameDataUtils.m_CurrentDiamondNum;
    const int tickets = GameDataUtils.m_CurrentGoldTicket;

    game.GoToWorld(1);
    game.Wait(2);
    EXPECT_NE(game.Top(), "UI_OfflinePanel");
    EXPECT_FALSE(Game().GetIsInUIHomeOpenOffline());
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds + 30);
    EXPECT_EQ(GameDataUtils.m_CurrentGoldTicket, tickets + 4);
    EXPECT_GE(GameDataUtils.m_TotalMoney, total + owed);
    EXPECT_GE(GameDataUtils.m_AllWorldTotalMoney, allWorlds + owed);

    game.GoToWorld(0);
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds + 30) << "once";
    EXPECT_GE(GameDataUtils.m_CurrentMoney, money + owed);
    EXPECT_LT(GameDataUtils.m_CurrentMoney, money + owed + owed / 10) << "once";
}

// Back from a long absence with a guide on top, the welcome-back dialog waits for the guide's end, and the minute's
// saves do not wait for the dialog.
TEST(SaveWhilePlaying, TheWelcomeBackDialogOpensWhenAGuideEnds) {
    HeadlessGame game{{.save = "late"}};
    GameDataUtils.GuideProgress(GuideType::turntable).StepIndex = 0;
    Game().OpenPlayerGuideController(GuideType::turntable);
    game.Wait(1);
    game.Away(10 * kHour);
    game.Wait(2);
    ASSERT_EQ(game.Top(), "PlayerGuideController");
    ASSERT_TRUE(Game().GetIsInUIHomeOpenOffline());
    const BigInteger owed = Game().WhatIsStillOwed().money;
    const BigInteger before = GameDataUtils.m_CurrentMoney;
    EXPECT_TRUE(SavesWithin(game, 61)) << "under the guide";

    EXPECT_GT(Guides::Follow(game), 0);
    while (game.Top() != "UI_MenuNavigation" && game.Top() != "UI_OfflinePanel") Game().CloseCurrentPanelNotAnim();
    game.Wait(0.1f);
    ASSERT_EQ(game.Top(), "UI_OfflinePanel");
    game.Wait(2.5f);
    game.Tap("BG_offline/Close");
    const BigInteger paid = GameDataUtils.m_CurrentMoney - before;
    EXPECT_GE(paid, owed);
    EXPECT_LT(paid, owed + owed / 10) << "once";

    game.RestartAfterCrash(10);
    EXPECT_GE(GameDataUtils.m_CurrentMoney, before + owed);
    EXPECT_LT(GameDataUtils.m_CurrentMoney, before + owed + owed / 10) << "once, from the save under the guide";
}

// A claim on the pass keeps itself at once, but pays nothing early: the welcome-back money that waits for the home
// screen still comes in its dialog.
TEST(SaveWhilePlaying, AClaimOnThePassLeavesTheWelcomeBackMoneyToItsDialog) {
    HeadlessGame game = PlayerWithAShop(true);
    GameDataUtils.userBattlePass = {.AllScore = 1000};
    BattlePass::Refresh();
    Game().OpenMilestoneViewPanel(0);
    game.Wait(1);
    game.Away(kHour);
    game.Wait(2);
    ASSERT_EQ(game.Top(), "UI_MilestoneViewPanel");
    ASSERT_TRUE(Game().GetIsInUIHomeOpenOffline());
    const BigInteger money = GameDataUtils.m_CurrentMoney;
    const std::string mark = StoredMark();
    BattlePass::Claim(BattlePass::Track::Free, 1);
    EXPECT_EQ(GameDataUtils.m_CurrentMoney, money);
    EXPECT_TRUE(Game().GetIsInUIHomeOpenOffline());
    game.RunFrames(1);
    EXPECT_NE(StoredMark(), mark) << "the claim is kept";

    for (int panel = 0; panel < 3 && game.Top() != "UI_OfflinePanel"; ++panel) {  // the milestones and the claim's
        Game().CloseCurrentPanelNotAnim();
        game.Wait(0.5f);
    }
    EXPECT_EQ(game.Top(), "UI_OfflinePanel");
    game.RestartAfterCrash(10);
    EXPECT_TRUE(BattlePass::IsClaimed(BattlePass::Track::Free, 1));
}

// The flying bonus's pop-up pays its plain reward on its close: a save while it is up writes that as paid, and one
// after the close writes it once.
TEST(SaveWhilePlaying, AKillOnTheFlyingBonusPopUpKeepsItsPlainRewardOnce) {
    HeadlessGame game = PlayerWithAShop(true);
    const BigInteger reward = BigInteger::Pow(10, 40);  // far more than the shops earn meanwhile
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed before the save" : "up at the save");
        game.Away(1);  // which saves, and starts the minute again
        game.RunToHome();
        const BigInteger before = GameDataUtils.m_CurrentMoney;
        Game().OpenUIUFOADSPanel(reward, {});
        game.Wait(0.5f);
        if (closed) Press(game, "UI_UFOAdsPanel/bg/closePanelBtn");
        ASSERT_TRUE(SavesWithin(game, 61));
        EXPECT_EQ(game.Top(), closed ? "UI_MenuNavigation" : "UI_UFOAdsPanel");

        game.RestartAfterCrash(10);
        EXPECT_GE(GameDataUtils.m_CurrentMoney, before + reward);
        EXPECT_LT(GameDataUtils.m_CurrentMoney, before + reward + reward / 10) << "once";
    }
}

// A hunt counts only once its end has passed the time check. Cut short by a kill after digs were bought with diamonds,
// or won while the check cannot get through (for longer than its panel lasts), it is on offer again with the diamonds
// back; one whose end was checked, lost or won, keeps its price and gives its chest once, even to a kill a second
// later.
TEST(SaveWhilePlaying, AHuntThatAKillCutsShortIsOnOfferAgainWithThePriceOfItsDigs) {
    HeadlessGame game{{.save = "late"}};
    const auto uses = [] { return GameDataUtils.GetNetWorkCDData(CDType::TreasureHunt).DailyUseCount; };
    // The network is the machine's, for whatever runs after this too.
    struct BackOnline {
        ~BackOnline() { Device::SetNetworkReachable(true); }
    } backOnline;
    enum class End { CutShort, Lost, Won, WonUnchecked };
    for (const End end : {End::CutShort, End::Lost, End::Won, End::WonUnchecked}) {
        SCOPED_TRACE(static_cast<int>(end));
        GameDataUtils.m_CurrentDiamondNum = 500;
        game.Away(1);  // which saves, and starts the minute again
        game.RunToHome();
        const int usedBefore = uses();
        const int propsBefore = Holdings::PropsHeld();
        GameDataUtils.m_TreasureData = {{{1, 4, 11, 16}}};
        Game().OpenTreasureHuntPanel();
        game.Wait(1.5f);
        for (const int cell : {2, 3, 5, 6, 7, 8}) game.Tap(fmt::format("Cell{}", cell));
        game.Wait(1.5f);
        Press(game, "PayDiamondButton");
        Press(game, "EnoughtPanel/ContinueButton");
        ASSERT_EQ(GameDataUtils.m_CurrentDiamondNum, 475);
        if (end == End::Lost) {
            for (const int cell : {9, 10, 12, 13}) game.Tap(fmt::format("Cell{}", cell));
            game.Until("EndButton", 7);
        } else if (end != End::CutShort) {
            for (const int cell : {1, 4, 11, 16}) game.Tap(fmt::format("Cell{}", cell));
            game.Until("GetChestButton", 7);
            Device::SetNetworkReachable(end == End::Won);
            game.Tap("GetChestButton");
            if (end == End::Won) {
                ASSERT_TRUE(game.WaitFor([&game] { return game.Top() == "UI_OpenChestShowRewardPanel"; }, 3));
            } else {
                game.Until("RetryButton");
                game.Wait(61);  // the hunt's panel expires
            }
        }
        // A hunt that ends in the cooldown of the one before is checked but not counted again.
        const bool checked = end == End::Lost || end == End::Won;
        const int usedAtTheEnd = uses();
        if (end == End::Lost) ASSERT_EQ(usedAtTheEnd, usedBefore + 1);
        if (!checked) ASSERT_EQ(usedAtTheEnd, usedBefore);
        const int props = Holdings::PropsHeld();
        if (checked) {
            game.Wait(1);
        } else {
            ASSERT_TRUE(SavesWithin(game, 61));
        }

        game.RestartAfterCrash(10);
        Device::SetNetworkReachable(true);
        EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, checked ? 475 : 500);
        EXPECT_EQ(uses(), usedAtTheEnd);
        EXPECT_EQ(Holdings::PropsHeld(), props) << "the chest's items, once";
        if (end == End::Won) EXPECT_GT(props, propsBefore);
    }
}

// Where the state is half made, the save waits, but only as long as that lasts by itself.
TEST(SaveWhilePlaying, WaitsOnlyForTheRebirthsFlightDownTheTower) {
    HeadlessGame game = PlayerWithAShop(true);
    game.Away(1);  // which saves, and starts the minute again
    game.RunToHome();
    const std::string mark = StoredMark();
    for (int tick = 0; tick < 150; ++tick) {
        Events::DisPatchEvent("ReSetCameraPosToStart");  // again before it lands
        game.Wait(0.5f);
    }
    EXPECT_EQ(StoredMark(), mark);
    EXPECT_TRUE(SavesWithin(game, 3));
    EXPECT_TRUE(SavesWithin(game, 61)) << "and then once a minute";
}

// The building that the player moves into is kept from the frame of the move, whatever bought it, in each world that
// has buildings to choose: a kill after the changing screen does not go back to the old one.
TEST(SaveWhilePlaying, AMoveIntoABuildingIsKeptAtOnce) {
    HeadlessGame game{{.save = "late"}};
    constexpr int kForDiamonds = 10;
    const auto choose = [&game](int building) {
        Game().OpenMessagePanel(true);
        Game().MessagePanel->ChangeTag(UIMessagePanel::kTowerTab);
        game.Wait(1);
        const Ref<ChoseScrollView> carousel = game.Require("Carousel")->Get<ChoseScrollView>();
        carousel->UpdateSelection(building);
        game.Wait(0.6f);
        game.Tap(game.PointOf(*carousel->GetNode()->Children().back()->Find("Image/choseBtn")));
        game.Wait(0.6f);
        if (game.Visible("confirmBuyNewTowerObj/BackGroup/Yes")) game.Tap("confirmBuyNewTowerObj/BackGroup/Yes");
    };
    // The underground's first building is the only one that this save has earned there.
    const auto earnTheUndergroundsThird = [] {
        GameDataUtils.m_CurrentTowerMax = 2;
        for (const int building : {1, 2}) GameDataUtils.m_UnlockTowerDataList.at(building).IsUnlock = true;
    };
    const struct {
        const char* name;
        int world;
        int building;
        std::function<void()> earned = [] {};
    } moves[]{
        {"into one bought for diamonds", 0, kForDiamonds},
        {"back into one earned with money", 0, 3},
        {"into the one bought before", 0, kForDiamonds},
        {"into one earned in the underground", 1, 2, earnTheUndergroundsThird},
        {"back into the underground's first", 1, 0},
    };
    for (const auto& [name, world, building, earned] : moves) {
        SCOPED_TRACE(name);
        if (GameDataUtils.CurrentWorld != world) game.GoToWorld(world);
        GameDataUtils.m_CurrentDiamondNum = 1000;
        earned();
        AtHomeJustSaved(game);
        ASSERT_NE(GameDataUtils.m_CurrentTowerIndex, building);
        const int diamonds = GameDataUtils.m_CurrentDiamondNum;
        choose(building);
        ASSERT_TRUE(game.WaitFor(
            [building] { return GameDataUtils.m_CurrentTowerIndex == building && HeadlessGame::Top() == kHome; }, 10));
        const int paid = diamonds - GameDataUtils.m_CurrentDiamondNum;

        game.RestartAfterCrash(10);
        CloseToHome(game);
        if (GameDataUtils.CurrentWorld != world) game.GoToWorld(world);
        EXPECT_EQ(GameDataUtils.m_CurrentTowerIndex, building);
        EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds - paid);
        EXPECT_TRUE(GameDataUtils.m_UnlockTowerDataList.at(building).IsUnlock);
    }
}

// A video's reward waits for the time check of what the video covered, but never on more than that check: a quit
// before it answers keeps the reward, and so does a look away that ends in a kill, and a check that finds no network
// gives it at once, as the retry may never come. Each is kept once, with the video counted.
TEST(SaveWhilePlaying, AVideosRewardThatWaitsForItsTimeCheckIsKeptByLeavingOrByAFailedCheck) {
    enum class Then { Quit, LookAwayAndKill, CheckFailsAndKill };
    HeadlessGame game{{.save = "late"}};
    for (const Then then : {Then::Quit, Then::LookAwayAndKill, Then::CheckFailsAndKill}) {
        SCOPED_TRACE(then == Then::Quit              ? "a quit"
                     : then == Then::LookAwayAndKill ? "a look away, and then a kill"
                                                     : "a failed check, and then a kill");
        AtHomeJustSaved(game);
        ASSERT_TRUE(game.WaitFor([] { return Sdk().HasVideoADS(); }, 10));
        const float boost = MapRoot::AdsBuffSeconds();
        const int counted = GameDataUtils.TotalAdsCount;
        Press(game, "MainBuffButton");
        Device::SetNetworkReachable(false);
        game.Tap("WatchADSButton");
        if (then == Then::CheckFailsAndKill) {
            game.Until("RetryButton", 15);
            EXPECT_EQ(GameDataUtils.TotalAdsCount, counted + 1) << "a check without network gives the reward";
            game.Wait(1);
            Device::SetNetworkReachable(true);
            game.RestartAfterCrash(10);
        } else {
            ASSERT_TRUE(game.WaitFor([] { return HeadlessGame::Top() == "UI_CheckNetWorkPanel"; }, 15));
            ASSERT_EQ(GameDataUtils.TotalAdsCount, counted) << "the reward waits for the check";
            if (then == Then::Quit) {
                Device::SetNetworkReachable(true);
                game.Restart(10);
            } else {
                game.Away(60);
                Device::SetNetworkReachable(true);
                game.RestartAfterCrash(10);
            }
        }
        CloseToHome(game);
        EXPECT_EQ(GameDataUtils.TotalAdsCount, counted + 1);
        EXPECT_GT(MapRoot::AdsBuffSeconds(), boost + 3600) << "the two hours of the boost";
    }
}

}  // namespace
