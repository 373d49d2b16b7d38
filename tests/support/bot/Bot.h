#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/BigInteger.h"
#include "engine/core/Clock.h"
#include "state/StateEnums.h"
#include "support/bot/Hands.h"

/// Plays the game as an attentive player would who never pays. It reads the game's state to decide (Advice.h), and
/// acts only through the pointer (Hands.h). What it cannot get out of throws std::runtime_error.
///
///     HeadlessGame game({.save = ""});
///     Bot bot(game);
///     bot.Play(5 * Bot::kMinute);
///     EXPECT_TRUE(bot.TimeOf(Bot::kFirstManager));
class Bot {
public:
    static constexpr double kMinute = 60;
    static constexpr double kHour = 60 * kMinute;
    static constexpr double kDay = 24 * kHour;

    /// The firsts that the pace is judged by.
    static constexpr char kFirstManager[] = "first manager";
    static constexpr char kDoublingRebirth[] = "a rebirth worth x2 or more";
    static constexpr char kEnteredEvent[] = "entered an event";
    static constexpr char kEnteredUnderground[] = "entered the underground";

    /// With `watchesVideos` it takes every reward that a video buys; without, none.
    explicit Bot(HeadlessGame& game, bool watchesVideos = false);

    /// Skips the intro and follows the first guide to its end.
    void GetStarted();
    /// Plays in the current world for that long, or until `isDone`, and ends at home.
    void Play(double seconds, const std::function<bool()>& isDone = {});
    /// Shares the time between the main world, the running event and the underground, as far as they are open, and
    /// ends in the main world.
    void Visit(double seconds);

    /// Seconds since the bot began, absences included.
    double Elapsed() const;
    /// When something first happened.
    std::optional<double> TimeOf(std::string_view first) const;
    /// Presses that bought levels, managers or fame upgrades.
    int Purchases(int world) const { return m_Purchases.at(world); }
    /// A world's lifetime earnings, as of the last time there.
    const BigInteger& Earnings(int world) const { return m_Earnings.at(world); }
    int DiamondsEarned() const { return m_DiamondsEarned; }
    /// All but the invitation's, which takes a friend.
    static bool HasSeenEveryGuide();

    /// Told of each first as it happens.
    std::function<void(const std::string&)> onFirst;

private:
    void GoHome();
    void RunErrands(std::initializer_list<void (*)(Hands&)> errands);
    void RunRoutine();
    bool TakeTurn(double secondsLeft);
    bool CatchBonus();
    bool Rebirth(double secondsLeft);
    bool Hire();
    bool BuyFameUpgrades();
    bool BuyLevels();
    bool StartLine();
    bool Bought(bool didBuy);
    /// Presses its way to another world, plays there, and comes back the same way.
    void Excursion(std::initializer_list<std::string_view> way, double seconds);
    bool Travel(std::initializer_list<std::string_view> way);

    void NoteProgress();
    void Note(const std::string& first);

    HeadlessGame& m_Game;
    Hands m_Hands;
    bool m_WatchesVideos;
    DateTime m_Start;

    std::vector<std::pair<std::string, double>> m_Firsts;
    std::array<int, kWorldCount> m_Purchases{};
    std::array<double, kWorldCount> m_LastRebirth{};
    std::array<double, kWorldCount> m_NextRoutine{};
    std::array<BigInteger, kWorldCount> m_Earnings;
    int m_Diamonds = 0;
    int m_DiamondsEarned = 0;
};
