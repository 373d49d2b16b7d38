#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "support/ShopHelpers.h"
#include "support/Stages.h"

namespace {

constexpr int kHour = 3600;

std::string StoredMark() { return Preferences::GetString("GatherImdex0"); }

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
