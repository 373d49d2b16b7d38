/*
 * Checks that elapsed time is credited once, however the clock jumps or the server fails, and that
 * malformed replies and odd dates leave the game playable. The PaidOnce fixture turns lifetime
 * earnings into seconds of one managed line's production, so its tests can compare the time that
 * went by with the time that was paid. The remaining tests run a HeadlessGame of their own. Where
 * replies matter, an Impostor registers itself under the local server's name, and each test
 * scripts what it answers.
 */
#include <gmock/gmock.h>

#include <climits>
#include <future>

#include "engine/storage/Preferences.h"
#include "events/pass/BattlePass.h"
#include "game/controller/GameController.h"
#include "host/server/LocalServer.h"
#include "platform/sdk/SDKSupervisor.h"
#include "platform/server/ServerProtocol.h"
#include "state/GameDataUtils.h"
#include "support/RandomTester.h"
#include "support/ScriptedServer.h"
#include "support/Stages.h"

namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;
constexpr double kYear = 365 * kDay;
/// What the lines may earn while a test starts the game and closes its dialogs.
constexpr double kSlack = 15;

/// Takes the local server's place, as the game server and as the source of the time.
class Impostor : public ScriptedServer {
public:
    // The base class must be up first, since the port and the certificate registered here are its
    // own. From then on, requests to the local server's name arrive at the scripted answers.
    Impostor() : ScriptedServer(std::string(LocalServer::kName)) {
        Http::SetLocalServer(std::string(LocalServer::kName), Port(), CertificatePem());
    }
};

// The date is taken when the reply is built, so an answer that is held back carries the time of
// its release, not that of the request.
HttpResponse Dated(std::string body = {}) {
    return {.status = 200, .headers = {{"Date", Http::FormatDate(Clock::UtcNow())}}, .body = std::move(body)};
}

/// One managed line, whose earnings tell how much time has been paid for.
class PaidOnce : public testing::Test {
protected:
    PaidOnce() : m_Game({.save = "started", .prepare = &Prepare}) {
        Game().SaveInOffline();
        const ProductionData& line = GameDataUtils.m_ProductionData[0];
        // A line that sells for 60 every 3 seconds makes 20 per second, so earnings of 72000 would
        // read as 3600 seconds paid.
        m_PerSecond = line.Price.ToDouble() / line.OutTime;
        m_Before = GameDataUtils.m_LifetimeEarnings;
    }

    static void Prepare() {
        Stages::FinishAllGuides();
        Stages::OpenLines(1, 10, true);
    }
    /// With what an open dialog offers.
    double SecondsPaid() {
        // Collecting comes before the subtraction, so that money still on offer counts too. The
        // result is the total since m_Before, not since the last call: a second call after another
        // hour reads two hours.
        m_Game.RunToHome();
        Game().CollectOfflineMoney();
        return (GameDataUtils.m_LifetimeEarnings - m_Before).ToDouble() / m_PerSecond;
    }
    void TurnClock(double seconds) {
        // Focus is taken away before the clock turns, so the jump falls into an absence. Away(0)
        // then adds no time of its own to it.
        m_Game.GetEngine().SetWindowFocus(false);
        Clock::Turn(TimeSpan::FromSeconds(seconds));
        m_Game.Away(0);
        m_Game.RunToHome();
    }

    HeadlessGame m_Game;
    double m_PerSecond = 0;
    // Lifetime earnings at the start of the measurement. A test may set it again to leave out what
    // was paid earlier.
    BigInteger m_Before;
};

TEST_F(PaidOnce, WhenTheClockGoesBackAndForth) {
    TurnClock(kHour);
    TurnClock(-kDay);
    TurnClock(kDay / 2);
    // The turns add up to 1 - 24 + 12 = -11 hours. Twelve more hours bring the clock to one hour
    // past the start, a point already paid for, so the total stays at one hour.
    m_Game.Restart(kDay / 2);
    EXPECT_NEAR(SecondsPaid(), kHour, kSlack);

    m_Game.Restart(kHour);
    EXPECT_NEAR(SecondsPaid(), 2 * kHour, kSlack);
}

TEST_F(PaidOnce, WhenTheClockIsYearsAheadAndThenPutRight) {
    TurnClock(10 * kYear);
    // Compared in years: a tolerance of 0.001 is about 8.8 hours, far wider than kSlack but tiny
    // beside ten years.
    EXPECT_NEAR(SecondsPaid() / kYear, 10, 0.001);

    m_Before = GameDataUtils.m_LifetimeEarnings;
    TurnClock(-10 * kYear);
    // This hour must be paid although the clock is still far behind the ten-year mark. After the
    // one-day setback in the test above, by contrast, time below the old mark pays nothing.
    m_Game.Restart(kHour);
    EXPECT_NEAR(SecondsPaid(), kHour, kSlack);
    // The turns and the restart now cancel out (-10 years + 1 hour + 10 years - 1 hour), so the
    // clock is back at a point already paid for and the total must not grow.
    TurnClock(10 * kYear - kHour);
    EXPECT_NEAR(SecondsPaid(), kHour, 2 * kSlack);
}

TEST_F(PaidOnce, WhenTheGameCrashesAfterAnAbsence) {
    m_Game.Away(kHour);
    EXPECT_NEAR(SecondsPaid(), kHour, kSlack);
    // The total must neither drop, by losing the collected hour, nor reach two hours, by paying
    // the same absence again.
    m_Game.RestartAfterCrash();
    EXPECT_NEAR(SecondsPaid(), kHour, kSlack);
}

TEST_F(PaidOnce, WhenTheServerIsDeadForAWhile) {
    constexpr int kClosedPort = 1;
    Impostor server;
    // Replaces the port that the Impostor has just registered, so requests fail while the host
    // name and certificate stay the same.
    Http::SetLocalServer(std::string(LocalServer::kName), kClosedPort, server.CertificatePem());
    m_Game.Away(kHour);
    m_Game.Wait(60);
    m_Game.Tap("RetryButton");
    m_Game.Away(kHour);
    m_Game.Until("RetryButton");
    m_Game.Restart();
    EXPECT_NEAR(SecondsPaid(), 2 * kHour + 60, kSlack);
}

TEST_F(PaidOnce, WhenTheServerIsSlowAndTheFramesGoOn) {
    Impostor server;
    std::promise<void> release;
    // A shared future can be waited on by several requests, so each one hangs until the promise is
    // kept.
    server.Answer([released = release.get_future().share()](const HttpRequest&) {
        released.wait();
        return Dated();
    });
    m_Game.GetEngine().GetServices().SetWaitForRequests(false);
    for (int absences = 0; absences < 2; ++absences) {
        m_Game.Away(kHour);
        m_Game.Wait(30);
    }
    // A frame that waited for the server would have lasted until its request timed out, and shown the button.
    EXPECT_EQ(m_Game.Top(), "UI_CheckNetWorkPanel");
    EXPECT_FALSE(m_Game.Visible("RetryButton"));

    // The promise must be kept before waiting is switched on again, or a frame would wait for an
    // answer that is still held back.
    release.set_value();
    m_Game.GetEngine().GetServices().SetWaitForRequests(true);
    m_Game.Wait(2);
    // Two hours away, two waits of 30 seconds and the last 2 seconds make 7262 seconds.
    EXPECT_NEAR(SecondsPaid(), 2 * kHour + 62, kSlack);
}

TEST(ClockSetBack, DoesNotOfferThePassAgain) {
    HeadlessGame game;
    GameDataUtils.userBattlePass = {.AllScore = 1000, .isUnlockAdvanced = true};
    BattlePass::Refresh();
    BattlePass::Claim(BattlePass::Track::Free, 1);
    // The second turn undoes the first, so the pass is checked both five days in the past and back
    // at the starting date.
    for (const double days : {-5, 5}) {
        Clock::Turn(TimeSpan::FromDays(days));
        BattlePass::Refresh();
        EXPECT_TRUE(BattlePass::IsClaimed(BattlePass::Track::Free, 1));
        EXPECT_TRUE(GameDataUtils.userBattlePass.isUnlockAdvanced);
    }
}

/// A reply to any request, well packed, with `number` and `text` in every field.
std::string ReplyOf(const JsonValue& number, const JsonValue& text) {
    const JsonObject row{{"rankingIndex", number}, {"nickName", text},  {"headImgUrl", text},
                         {"rankingData", number},  {"buildId", number}, {"isOwn", 1}};
    // The second entry names rung 1 as available whatever `number` is, which is what tries to
    // reopen a reward already taken.
    const JsonArray rewards{JsonObject{{"id", number}, {"canGet", true}}, JsonObject{{"id", 1}, {"canGet", true}}};
    // The reward list travels as dumped text inside the JSON. The friend list, like the ranking
    // below, ends with a bare `text` where an object belongs.
    const JsonObject invites{
        {"inviteRewardInfo", rewards.Dump()}, {"inviteFriends", JsonArray{row, text}}, {"inviteSize", number}};
    const JsonObject data{{"userId", text},
                          {"nickName", text},
                          {"headImgUrl", text},
                          {"rankingData", JsonObject{{"data", JsonArray{row, row, text}}}},
                          {"inviteFriendInfo", invites}};
    return ServerProtocol::Encode({{"result", 1}, {"data", data}});
}

TEST(RubbishServer, BreaksNoPanelAndReopensNoReward) {
    HeadlessGame game;
    RandomTester tester(game, 1);
    Impostor server;
    GameDataUtils.FBbtnStageIndex = 1;
    GameDataUtils.rewardStatusDict[1].b_haveGot = true;

    // The bodies get closer to a proper reply step by step: raw bytes, a valid envelope with the
    // wrong kind of data, extreme numbers with awkward text, and fields of the wrong type. The
    // first needs its length of 8, because a string built from the literal alone would end at the
    // leading zero byte.
    for (const std::string& body :
         {std::string("\0\xff<html>", 8), ServerProtocol::Encode({{"result", 1}, {"data", "none"}}),
          ReplyOf(INT_MIN, "file:///etc/passwd"), ReplyOf(INT_MAX, "<color=" + std::string(5000, 'W') + "{9}"),
          ReplyOf("many", JsonArray{1})}) {
        server.Answer([body](const HttpRequest&) { return Dated(body); });
        SDKSupervisor::GetRankData();
        SDKSupervisor::GetInviteInfo();
        game.Wait(0.1f);
        for (const auto open : {&GameController::OpenRichRankPanel, &GameController::OpenFriendInvitePanel,
                                &GameController::OpenInviteResultPanel}) {
            (Game().*open)();
            game.Wait(1);
            tester.Fidget(3);
        }
        EXPECT_TRUE(GameDataUtils.rewardStatusDict[1].b_haveGot);
    }
}

TEST(RubbishServer, MayTellAnyDate) {
    HeadlessGame game;
    RandomTester tester(game, 1);
    Impostor server;
    // A date that cannot be read must end at the retry button, not in a guessed time.
    server.Answer({.status = 200, .headers = {{"Date", "teatime"}}});
    game.Away(1);
    game.Until("RetryButton");

    // Both dates can be read but lie at the far ends of the calendar. The tester throws when it
    // meets a fault, so surviving its taps is the check.
    for (const char* date : {"Thu, 01 Jan 1970 00:00:00 GMT", "Fri, 31 Dec 9999 23:59:59 GMT"}) {
        server.Answer({.status = 500, .headers = {{"Date", date}}});
        game.Away(1);
        tester.Fidget(30);
    }
    game.Restart();
    tester.Fidget(30);
}

}  // namespace
