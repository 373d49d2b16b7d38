/*
 * Lets a bot play a headless game and checks how soon it gets ahead and what it can buy after an
 * absence, then opens stored saves and checks their state through the global GameDataUtils.
 */
#include <gtest/gtest.h>

#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "support/bot/Bot.h"

// The first stretch of what `playthrough` plays for two weeks: see docs/balance.md.

TEST(Pace, ANewPlayerHiresAManagerWithinFiveMinutesAndDoublesProfitsWithinTwenty) {
    HeadlessGame game({.save = ""});
    Bot bot(game);
    bot.Play(5 * Bot::kMinute, [&bot] { return bot.TimeOf(Bot::kFirstManager).has_value(); });
    ASSERT_TRUE(bot.TimeOf(Bot::kFirstManager));

    // The limit counts from the start, not from the manager: if the first stretch took 3 minutes,
    // 17 remain.
    bot.Play(20 * Bot::kMinute - bot.Elapsed(), [&bot] { return bot.TimeOf(Bot::kDoublingRebirth).has_value(); });
    EXPECT_TRUE(bot.TimeOf(Bot::kDoublingRebirth));
    EXPECT_GE(GameDataUtils.m_AllMulDic.at("PrestigeProfit").front(), 2'000'000);
}

TEST(Pace, AVisitOnTheFifthDayFindsSomethingToBuyInEveryWorld) {
    HeadlessGame game({.played = true});
    Bot bot(game);
    game.Away(4 * Bot::kHour);
    bot.Visit(3 * Bot::kMinute);
    for (const int world : {0, 1, GameDataUtils.m_CurrentActivityID}) EXPECT_GT(bot.Purchases(world), 0) << world;
    // Though purchases are required in three worlds, the visit must end back in world 0.
    EXPECT_EQ(GameDataUtils.CurrentWorld, 0);
}

TEST(PlayedSaves, OpenOnTheHomeScreenAsPromised) {
    // The checks capture nothing, so they convert to plain function pointers and read whichever
    // save the loop has just loaded.
    const std::pair<const char*, bool (*)()> saves[] = {
        {"started", [] { return GameDataUtils.m_ProductionData.front().Level == 2; }},
        {"mid", [] { return GameDataUtils.m_ReSetCount == 1; }},
        {"late", [] { return Bot::HasSeenEveryGuide() && GameDataUtils.isOpenTheTimeMachine; }}};
    for (const auto& [save, isAsPromised] : saves) {
        HeadlessGame game({.save = save, .played = true});
        game.Wait(3);
        EXPECT_EQ(game.Top(), "UI_MenuNavigation") << save;
        EXPECT_TRUE(isAsPromised()) << save;
    }
}
