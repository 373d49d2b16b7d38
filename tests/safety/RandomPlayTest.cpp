/*
 * Plays the game with random actions from several saves, and checks the random player itself.
 * RandomPlay contains no assertion: the tester throws on a logged fault, on a ticket debt or when
 * it finds no way home, and the exception fails the test. Fixed seeds make such a failure
 * repeatable.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "support/RandomTester.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kActions = 500;

class RandomPlay : public testing::TestWithParam<std::string> {};

TEST_P(RandomPlay, BreaksNothing) {
    // The new game has an empty save name, but test names may not be empty, so the parameter says
    // "new" instead.
    HeadlessGame game({.save = GetParam() == "new" ? "" : GetParam()});
    RandomTester(game, 1).Play(kActions);
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlay, testing::Values("new", "started", "mid", "late"),
                         [](const auto& test) { return test.param; });

TEST(RandomTester, PlaysTheSameForTheSameSeed) {
    const auto play = [] {
        HeadlessGame game;
        RandomTester tester(game, 7);
        std::string actions;
        tester.onAction = [&](const std::string& action) { actions += action + '\n'; };
        tester.Play(60);
        // The final money is added so that equal actions with different effects also count as a
        // difference.
        return actions + GameDataUtils.m_CurrentMoney.ToString();
    };
    const std::string first = play();
    EXPECT_EQ(play(), first);
}

TEST(RandomTester, ReportsFaultsDebtsAndDeadEnds) {
    HeadlessGame game;
    RandomTester tester(game, 1);
    const auto reports = [](const std::string& what) {
        // The report must name the tap that led to the trouble as well as the trouble itself.
        return ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(what), HasSubstr(": tap ")));
    };
    Log::Fault("planted");
    EXPECT_THAT([&] { tester.Fidget(1); }, reports("planted"));

    GameDataUtils.m_CurrentGoldTicket = -1000;
    EXPECT_THAT([&] { tester.Fidget(1); }, reports("tickets"));
    // The debt is cleared, or it could be reported in place of the dead end below.
    GameDataUtils.m_CurrentGoldTicket = 0;

    tester.GoHome();
    Game().OpenCameraMask(true);
    EXPECT_THAT([&] { tester.GoHome(); }, reports("no way home"));
}

}  // namespace
