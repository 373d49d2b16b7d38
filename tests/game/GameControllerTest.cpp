/*
 * Plays the game without a screen and checks what GameController does to the player's money,
 * rewards, panels and reports. A test prepares or changes GameDataUtils, calls the controller
 * through Game(), lets time pass, goes away or restarts, and compares the state with what it was
 * before. Much of it is about rewards that are shown later than they are earned: they must be paid
 * once, whatever panel is open and whenever the game is left. The last tests cover event reports,
 * labels and the chime of opening panels.
 */
#include "game/controller/GameController.h"

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "state/GameDataUtils.h"
#include "support/EventGame.h"
#include "support/HeadlessGame.h"
#include "support/ShopHelpers.h"
#include "support/Stages.h"
#include "world/hub/MapRoot.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr int kHour = 3600;

/// One managed line, so that an hour away dwarfs the seconds for which a test plays.
class OfflineMoney : public testing::Test {
protected:
    // The game starts from the prepared save before the body reads the line, so price and purse
    // are those of the running game.
    OfflineMoney() : m_Game({.save = "started", .prepare = &Prepare}) {
        const ProductionData& line = GameDataUtils.m_ProductionData[0];
        // The price is paid once every OutTime seconds, so this is the income of one hour from the
        // single open line.
        m_PerHour = line.Price.ToDouble() * kHour / line.OutTime;
        m_Before = GameDataUtils.m_CurrentMoney;
    }

    static void Prepare() {
        Stages::FinishAllGuides();
        Stages::OpenLines(1, 10, true);
    }
    // After the absence the game is run on towards the home screen, where offline money is paid or
    // offered.
    void StayAway(int seconds) {
        m_Game.Away(seconds);
        m_Game.RunToHome();
    }
    // Income is expressed in hours of the line, which keeps the tests free of the line's actual
    // price. It includes what was earned in play since the start.
    double HoursPaid() const { return (GameDataUtils.m_CurrentMoney - m_Before).ToDouble() / m_PerHour; }

    HeadlessGame m_Game;
    double m_PerHour = 0;
    BigInteger m_Before;
};

TEST_F(OfflineMoney, AShortAbsenceIsPaidWithoutADialog) {
    StayAway(20);
    EXPECT_TRUE(Game().IsUIHome());
    // Multiplied by 3600, the hours become seconds. The margin of 3 leaves room for the income of
    // the moments played.
    EXPECT_NEAR(HoursPaid() * kHour, 20, 3);
}

TEST_F(OfflineMoney, TheDialogPaysOnceWhateverWasSavedMeanwhile) {
    StayAway(kHour);
    ASSERT_EQ(m_Game.Top(), "UI_OfflinePanel");
    // While the dialog is open the hour is only offered and not yet in the purse.
    EXPECT_NEAR(HoursPaid(), 0, 0.01);

    StayAway(kHour);
    // The second absence finds the first offer still open. Both hours must arrive, and neither may
    // be paid again from the save.
    EXPECT_NEAR(HoursPaid(), 2, 0.01);
    Game().OfferOfflineMoney(BigInteger::FromDouble(7 * m_PerHour));
    Game().CollectOfflineMoney();
    // The second collection must add nothing; paying the offer of 7 twice would leave 15 instead
    // of 8.
    Game().CollectOfflineMoney();
    EXPECT_NEAR(HoursPaid(), 8, 0.01);
}

TEST_F(OfflineMoney, QuittingOnTheDialogLosesNothing) {
    StayAway(kHour);
    // The offer is part of what is saved, so the restart pays it although the dialog was not
    // answered.
    m_Game.Restart();
    EXPECT_TRUE(Game().IsUIHome());
    EXPECT_NEAR(HoursPaid(), 1, 0.01);
}

TEST_F(OfflineMoney, UnderAPanelTheDialogWaitsAndTakesInTheAbsencesAfterIt) {
    // The panel is open before the absence, so the dialog has to hold back until it is closed.
    Game().OpenMilestoneViewPanel(0);
    StayAway(kHour);
    EXPECT_EQ(m_Game.Top(), "UI_MilestoneViewPanel");
    Game().CheckOfflineGather(false);  // as the end of a video asks
    m_Game.RunToHome();
    EXPECT_NEAR(HoursPaid(), 0, 0.01);

    StayAway(kHour);
    Game().CloseCurrentPanel();
    // One dialog now stands for both absences, and collecting it pays the two hours together.
    EXPECT_EQ(m_Game.Top(), "UI_OfflinePanel");
    EXPECT_NEAR(HoursPaid(), 0, 0.01);
    Game().CollectOfflineMoney();
    EXPECT_NEAR(HoursPaid(), 2, 0.01);
}

TEST(GameController, AFlightsRewardArrivesExactlyOnce) {
    HeadlessGame game;
    const int before = GameDataUtils.m_CurrentDiamondNum;
    Game().succesShare();
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, before);
    // The first reward is still in flight. Starting another one lands it at once, so 20 have
    // arrived and 20 are on their way.
    Game().succesShare();
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, before + 20);
    game.Wait(4);
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, before + 40);

    Game().succesShare();
    // Here a flight is interrupted by an absence, and below by a restart. With the two before that
    // makes four rewards of 20, so 80.
    game.Away(1);
    game.Wait(4);
    Game().succesShare();
    game.Restart();
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, before + 80);
}

TEST(GameController, TheFirstRebirthAfterAVideoAddsTheBonusAndAFifth) {
    HeadlessGame game({.save = "started", .prepare = &Stages::FinishAllGuides});
    GameDataUtils.m_LifetimeEarnings = BigInteger::Pow(10, 18);
    // The fame on offer is worked out in the running game and not by the assignment above, so just
    // over a second has to pass.
    game.Wait(1.1f);
    const BigInteger fame = GameDataUtils.m_NextPrestige;
    ASSERT_GT(fame, 0);
    EXPECT_EQ(Game().NextProfitsBigint, fame + 100'000);
    // Every 1000 fame adds 0.02 to the factor. The bonus of 100,000 alone would give 1 + 2 = 3.
    EXPECT_NEAR(Game().NextPrestigeMut, 1 + (fame + 100'000).ToDouble() * 0.02 / 1000, 0.006);

    Game().ChangeExpand(4);
    Game().GetMorePrestige();
    // The fifth is taken of the fame with its bonus. With a fame of 50,000 the extra would be
    // 100,000 + 30,000 = 130,000.
    const BigInteger extra = 100'000 + (fame + 100'000) / 5;
    // The fame earned goes to the held purse; bonus and fifth go to the extra one.
    EXPECT_EQ(GameDataUtils.m_CurrentPrestige, fame);
    EXPECT_EQ(GameDataUtils.m_ExtraPrestige, extra);
    // Factors are kept in millionths, so 1,000,000 means times one and each fame adds 20. Index 9
    // stands for a line that the test never touched.
    EXPECT_EQ(GameDataUtils.m_AllMulDic["PrestigeProfit"][9], 1'000'000 + (fame + extra) * 20);
    EXPECT_EQ(GameDataUtils.m_ReSetCount, 1);
    EXPECT_LT(GameDataUtils.m_ProductionData[0].Level, 2);
    EXPECT_TRUE(Game().hasNewTower);
    // The rebirth must also take down the repeating update, or it would go on working with the old
    // run.
    EXPECT_FALSE(Scheduler().IsPending("LoopUpdateExpandCost"));
    EXPECT_EQ(TimesReported("reset_before20_5to10"), 1);
}

TEST(GameController, TheDiamondRebirthKeepsTheLines) {
    HeadlessGame game;
    // The expected sum is taken before the call, because the rebirth changes both of its parts.
    const BigInteger expected = GameController::TotalPrestige() + GameDataUtils.m_NextPrestige;
    const int level = GameDataUtils.m_ProductionData[5].Level;
    Game().DontReSetRise();
    EXPECT_EQ(GameController::TotalPrestige(), expected);
    EXPECT_EQ(GameDataUtils.m_AllMulDic["PrestigeProfit"][0], 1'000'000 + expected * 20);
    // Unlike the full rebirth, this one leaves the level of the line as it was.
    EXPECT_EQ(GameDataUtils.m_ProductionData[5].Level, level);
}

TEST(GameController, ARewardOfTwoPartsIsGrantedWholeBeforeItsFirstPanelCloses) {
    HeadlessGame game;
    const int diamonds = GameDataUtils.m_CurrentDiamondNum;
    const BigInteger price = GameDataUtils.m_ProductionData[0].Price;
    Game().GetDiamondAndMultiple(30, 2);
    EXPECT_EQ(game.Top(), "UI_GetDiamondPanel");
    // The first panel is still open, yet both parts are already there: the diamonds and the higher
    // price.
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds + 30);
    EXPECT_GT(GameDataUtils.m_ProductionData[0].Price, price);

    Game().GetDiamondAndJumpTime(10, "TJ-2d", 2);
    // The game is ended before any panel has been closed, so the restart shows that both parts had
    // been saved.
    game.Restart();
    EXPECT_EQ(GameDataUtils.battlePassMultiple, 2);
    EXPECT_THAT(GameDataUtils.ConsumablePropsDir, testing::Contains(testing::Field(&ConsumableProps::StrId, "TJ-2d")));
}

TEST(GameController, TheStarterPackPaysDiamondsAndIncomeAndLeavesTheBanner) {
    HeadlessGame game;
    const int diamonds = GameDataUtils.m_CurrentDiamondNum;
    const BigInteger money = GameDataUtils.m_CurrentMoney;
    // The banner's first place must be taken at the start, or its disappearance after the purchase
    // would prove nothing.
    ASSERT_TRUE(Game().SetBannerBoolArray()[0]);
    Game().BuyShopItem(5, false);
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds + GameDataUtils.DiamondShopInfoList[5].GetDiamondNum);
    EXPECT_GT(GameDataUtils.m_CurrentMoney, money);
    EXPECT_TRUE(GameDataUtils.IsPurchaser);
    EXPECT_FALSE(Game().SetBannerBoolArray()[0]);
    EXPECT_EQ(TimesReported("shop_starter_success"), 1);
}

TEST(GameController, EntrancesWaitForTheHomeScreen) {
    HeadlessGame game;
    Object listener;
    std::vector<std::string> seen;
    for (const char* key : {"UpdateTOPVIPInfo", "ShowHumanApperEffect", "ShowProductionCounselorEffect"}) {
        // Name and number are joined into one text, so that a single list records which event
        // came, for whom and in what order.
        Events::AddKeyEventListener(key, {&listener, [&](const std::string& name, const CEventObj& event) {
                                              seen.push_back(name + std::to_string(event.ProductionID));
                                          }});
    }
    Game().OpenMilestoneViewPanel(0);
    // The -1 is reported through the VIP info event and the 3 through the entrance event, so the
    // list holds one of each way.
    Game().InstantiateVipList = {-1, 3};
    Game().InstantiatecounselorList = {2};
    Game().CheckIsUIHomeShowHuman();
    EXPECT_FALSE(Game().IsUIHome());
    EXPECT_THAT(seen, ElementsAre());

    // Closing down to the home screen releases the entrances, the counselor first. The exact list
    // also shows that none is played twice.
    Game().CloseCurrentPanel();
    Game().CloseCurrentPanel();
    EXPECT_TRUE(Game().IsUIHome());
    EXPECT_THAT(seen, ElementsAre("ShowProductionCounselorEffect2", "UpdateTOPVIPInfo-1", "ShowHumanApperEffect3"));
}

TEST(GameController, AMissingPanelLeavesTheHomeScreenUncovered) {
    HeadlessGame game;
    GameDataUtils.CurrentWorld = 9;  // no such folder, and no fallback
    Game().OpenMilestoneViewPanel(0);
    // The world is put back before the checks, so that only the failed opening is measured and not
    // the odd world number.
    GameDataUtils.CurrentWorld = 0;
    EXPECT_THAT(Log::TakeFaults(), Not(ElementsAre()));
    EXPECT_FALSE(Game().UIOpenInTop);
    EXPECT_TRUE(Game().IsUIHome());
}

TEST(GameController, APromotionCheckWithoutTheTimeWaitsBeforeItAsksAgain) {
    HeadlessGame game;
    Device::SetNetworkReachable(false);
    Game().EventDurationOverProcess();
    // The check cannot learn the time without a network. After three seconds it must still be
    // waiting for its next try.
    game.Wait(3);
    EXPECT_TRUE(Scheduler().IsPending("EventDurationOverProcess"));
    Device::SetNetworkReachable(true);
    // Twelve seconds are enough for the retry to come round, succeed and not book another one.
    game.Wait(12);
    EXPECT_FALSE(Scheduler().IsPending("EventDurationOverProcess"));
}

TEST(GameController, LeavingSchedulesTheNotificationsThatAreDueAndSkipsAMissingRow) {
    HeadlessGame game;
    for (const auto& [kind, seconds] :
         {std::pair{CDType::FreeChest, 1}, {CDType::Turntable, 500}, {CDType::TreasureHunt, 500}}) {
        // This is a copy, so the new cooldown has to be written back to take effect.
        NetWorkCDData cooldown = GameDataUtils.GetNetWorkCDData(kind);
        cooldown.CurrentCD = seconds;
        GameDataUtils.SetNetWorkCDData(kind, cooldown);
    }
    // Without its row the wheel has no notification to schedule; the hunt's must be scheduled all
    // the same.
    GameDataUtils.localNotificationConfig.erase("turntable");
    game.Away(1);
    EXPECT_EQ(TimesReported("hunt"), 1);
    // The chest's cooldown of one second is too short to be worth a notification.
    EXPECT_EQ(TimesReported("free_box"), 0);
    EXPECT_EQ(TimesReported("turntable"), 0);
}

TEST(GameController, TwoTimeJumpsAreShownOneAfterTheOtherInTheSamePanel) {
    HeadlessGame game;
    Game().DoubleJumpTime("TJ-1d", 1, "TJ-2d", 2);
    for (const char* id : {"TJ-1d", "TJ-2d"}) {
        // Both jumps are checked before any time passes, so they are booked at the call and not
        // when their panels appear.
        EXPECT_THAT(GameDataUtils.ConsumablePropsDir, testing::Contains(testing::Field(&ConsumableProps::StrId, id)));
    }
    for (const char* days : {"1", "2"}) {
        // The panel's name is the same both times, so the number of days in its text tells which
        // jump is being shown.
        game.Wait(1.5f);
        ASSERT_EQ(game.Top(), "UI_TurntableRewardPanel");
        EXPECT_THAT(game.TextOf("UI_TurntableRewardPanel"), HasSubstr(days));
        game.Tap("UI_TurntableRewardPanel/BackGroup/CloseButton");
    }
    game.Wait(1.5f);
    EXPECT_TRUE(Game().IsUIHome());
}

TEST(GameController, APromotionRaisesTheVideoBuffThatIsRunningAndItsEndLowersIt) {
    HeadlessGame game;
    // The video buff triples the income and has 30 seconds to go, long enough to outlast both
    // changes below.
    Game().m_MapRoot->AddDefineBuff("ADSBuffProfit", 3, -1, 30, true, true);
    // In millionths, the promotion lifts the factor from three to four, and its end brings back
    // three while the buff still runs.
    for (const auto& [active, factor] : {std::pair{true, 4'000'000}, {false, 3'000'000}}) {
        Game().EventTypeProcess({.EventID = "1001", .EventType = "X4BUFF", .CurrentDuration = 100, .Active = active},
                                true);
        EXPECT_EQ(GameDataUtils.m_AllMulDic["ADSBuffProfit"][9], factor);
    }
}

TEST(GameController, AnEventsFirstStepsAreReportedOnceAndOnlyWhereTheyHappen) {
    HeadlessGame game;
    const auto report = [](const char* name) {
        // Reporting twice tells a first step, which may count once, from an ordinary event, which
        // counts each time.
        GameController::ActivityDesignData_Statistics(name);
        GameController::ActivityDesignData_Statistics(name);
        return TimesReported(name);
    };
    // At home the first reset of an event has not happened, so nothing is sent and the later one
    // in the event's world still counts.
    EXPECT_EQ(report("event_firstReset"), 0);
    EXPECT_EQ(report("event_entrance_firstClick"), 1);
    EXPECT_EQ(report("event_rank_reward_3"), 2);
    game.GoToWorld(2);
    EXPECT_EQ(report("event_firstReset"), 1);
    // From the second event on, a first step is no longer a first one.
    GameDataUtils.ActivityCount = 2;
    EXPECT_EQ(report("event_firstManager"), 0);
}

TEST(GameController, ALabelCountsUpInTheUnitOfItsTarget) {
    HeadlessGame game;
    const Ref<Text> label = game.Require("txtDiamondNum")->Get<Text>();
    // The target is 2.3 * 10^12 and the start 1.5 * 10^9, a thousandfold apart and so one unit
    // apart.
    const BigInteger target = BigInteger::Pow(10, 11) * 23;
    GameController::GatherNumAnimation(1'500'000'000, target, label);
    game.Wait(0.1f);
    const std::string early = game.TextOf("txtDiamondNum");
    game.Wait(1);
    // The early label already carries the target's unit. Only the leading figures count up, from
    // 1.5 to 2.3.
    EXPECT_THAT(early, testing::MatchesRegex(R"(\$1\.[5-9] ?B.*)"));
    EXPECT_THAT(game.TextOf("txtDiamondNum"), testing::MatchesRegex(R"(\$2\.3 ?B.*)"));
}

TEST(GameController, AnOpeningChimesOnlyWhereItsPanelAsksForIt) {
    struct Opening {
        const char* panel;
        std::function<void()> open;
        bool chimes;
    };
    using G = GameController;
    // Game() is asked for when the entry is opened, not when the table is built, because the
    // tables exist before the game does.
    const auto call = [](void (G::*open)()) { return [open] { (Game().*open)(); }; };
    const std::vector<Opening> atHome{
        {"UI_ReSetHelpPanel", call(&G::OpenReSetHelpPanel), false},
        {"UI_TreasureHuntHelpPanel", call(&G::OpenTreasureHuntHelpPanel), true},
        {"UI_SettingPanel", call(&G::OpenSettingPanel), true},
        {"UIActivityRankRewardGetPanel",
         [] {
             // The panel is opened for a player who has a reward and a rank, so both are set just
             // before.
             GameDataUtils.playerRewardID = GameDataUtils.playerRankPos = 1;
             Game().OpenActivityRankRewardGetPanel(true);
         },
         false},
    };
    const std::vector<Opening> atTheEvent{
        {"UIActivityRankPanel", call(&G::OpenActivityRankPanel), false},
        {"UIActivityRankDesPanel", call(&G::OpenActivityRankDesPanel), false},
        {"UIActivityRankRewardDesPanel", call(&G::OpenActivityRankRewardDesPanel), false},
        {"UI_MissionPanel_Mono", call(&G::OpenUIMissionPanel), false},
        {"UI_MissionRefreshPanel_Mono", call(&G::OpenUIMissionRefreshPanel_Mono), false},
        {"UI_MissionQuestionPanel_Mono", call(&G::OpenUIMissionQuestionPanel_Mono), false},
        {"UIMissionScoreRewardPanel",
         [] { Game().OpenUIMissionScoreRewardPanel(GameDataUtils.missionScoreReward_List.data.at(1)); }, false},
        {"UI_BattlePass", call(&G::OpenBattlePassPanel), true},
    };

    EventGame game;
    const auto visit = [&game](const std::vector<Opening>& openings) {
        for (const Opening& opening : openings) {
            game.RunToHome();
            // The history is emptied here, so that sounds from reaching the home screen are not
            // counted for the panel.
            Audio::TakeHistory();
            opening.open();
            game.RunFrames(1);
            EXPECT_EQ(HeadlessGame::Top(), opening.panel);
            const std::vector<std::string> heard = Audio::TakeHistory();
            // Other sounds may play as well; only the chime is counted, and a doubled chime would
            // fail too.
            EXPECT_EQ(std::ranges::count(heard, "sound/sfx_PopupOpen"), opening.chimes ? 1 : 0) << opening.panel;
            // The panel is closed again so that the next entry opens over a bare home screen.
            game.CloseDownTo(EventGame::kHome);
        }
    };
    visit(atHome);
    // The second table needs the event's world, so it is visited only after entering.
    game.EnterEvent();
    visit(atTheEvent);
}

}  // namespace
