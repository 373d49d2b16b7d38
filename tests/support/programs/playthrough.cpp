// Lets the bot play a new game for two weeks, prints what it reaches and when, and judges the pace. Also makes the
// saves of tests/saves.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <numeric>

#include "engine/core/Log.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "support/bot/Bot.h"

namespace {

constexpr double kFirstSitting = 90 * Bot::kMinute;
constexpr double kSecondsPerSample = 5 * Bot::kMinute;
constexpr double kVisit = 10 * Bot::kMinute;
/// The visits, in hours after the time of day at which the game began.
constexpr std::array kVisitHours{0, 4, 8, 12};

struct Goal {
    const char* first;
    double deadline;
};
constexpr Goal kGoals[] = {{Bot::kFirstManager, 5 * Bot::kMinute},
                           {Bot::kDoublingRebirth, kFirstSitting},
                           {Bot::kEnteredEvent, 3 * Bot::kDay},
                           {Bot::kEnteredUnderground, 5 * Bot::kDay}};

struct Save {
    const char* name;
    /// How long the bot plays for it, absences included. Any time at all sees the first guide through.
    double seconds;
    bool (*isAsPromised)();
};
constexpr Save kSaves[] = {{"started", 0, [] { return GameDataUtils.m_ProductionData.front().Level == 2; }},
                           {"mid", 25 * Bot::kMinute, [] { return GameDataUtils.m_ReSetCount == 1; }},
                           {"late", 4 * Bot::kDay + 4 * Bot::kHour + kVisit, Bot::HasSeenEveryGuide}};
/// The bot may overrun its time by this much, to finish what it is doing.
constexpr double kSecondsToSpare = 60;

struct Options {
    ServiceOptions services = HeadlessEngine::DefaultOptions();
    int days = 14;
    bool videos = false;
    std::string curve;
    std::string shot;
};

std::string TimeText(double seconds) {
    const int whole = Truncate(seconds);
    return fmt::format("day {:2} +{:02}:{:02}:{:02}", whole / 86400 + 1, whole / 3600 % 24, whole / 60 % 60,
                       whole % 60);
}

/// The power of ten of an amount as it is shown.
double Decades(const BigInteger& amount) { return std::log10(std::max(amount.ToDouble() / 1000, 1.0)); }

/// A new game, the bot, and the record of its progress in the main world.
class Playthrough {
public:
    explicit Playthrough(const Options& options)
        : m_Game({.save = "", .options = options.services}),
          m_Bot(m_Game, options.videos),
          m_Curve(options.curve),
          m_Shot(options.shot) {
        m_Bot.onFirst = [this](const std::string& first) { Say(first); };
        m_Curve << "hours,earnings,fame,milestones,rebirths,purchases,diamonds\n";
    }

    HeadlessGame& GetGame() { return m_Game; }

    void PlayUntil(double end) {
        try {
            PlayFirstSitting(std::min(end, kFirstSitting));
            for (double day = 0; day < end; day += Bot::kDay) {
                for (const int hour : kVisitHours) {
                    const double time = day + hour * Bot::kHour;
                    if (time > 0 && time < end) PlayVisit(time, hour == 0);
                }
            }
        } catch (const std::exception&) {
            if (!m_Shot.empty()) m_Game.Shot(m_Shot);
            throw;
        }
    }

    /// Prints each goal with its result.
    bool MeetsGoals() const {
        bool meetsAll = true;
        const auto judge = [&meetsAll](bool isMet, const std::string& text) {
            std::cout << (isMet ? "met     " : "MISSED  ") << text << '\n';
            meetsAll &= isMet;
        };
        for (const Goal& goal : kGoals) {
            const std::optional<double> time = m_Bot.TimeOf(goal.first);
            if (!time && m_Bot.Elapsed() < goal.deadline) continue;
            judge(time && *time <= goal.deadline, fmt::format("{}: {}", goal.first, time ? TimeText(*time) : "never"));
        }
        if (m_FewestPurchases)
            judge(*m_FewestPurchases > 0, fmt::format("purchases at the leanest visit: {}", *m_FewestPurchases));
        const auto& groups = GameState::ProductionMilestoneCount.front();
        const int all = std::accumulate(groups.begin(), groups.end(), 0);
        judge(m_MostMilestones < all / 2,
              fmt::format("most milestones still ahead: {} of {} reached", m_MostMilestones, all));
        return meetsAll;
    }

private:
    void PlayFirstSitting(double end) {
        m_Bot.GetStarted();
        for (double time = kSecondsPerSample; time <= end; time += kSecondsPerSample) {
            m_Bot.Play(kFirstSitting - m_Bot.Elapsed(), [&] { return m_Bot.Elapsed() >= time; });
            Sample();
        }
    }

    /// The game is closed overnight, and waits in the background by day.
    void PlayVisit(double time, bool isMorning) {
        isMorning ? m_Game.Restart(time - m_Bot.Elapsed()) : m_Game.Away(time - m_Bot.Elapsed());
        m_Bot.Visit(kVisit);
        const int purchases = Sample();
        m_FewestPurchases = std::min(m_FewestPurchases.value_or(purchases), purchases);
    }

    /// Gives the purchases since the last sample.
    int Sample() {
        const GameState& state = GameDataUtils;
        const int purchases = m_Bot.Purchases(0) - std::exchange(m_Purchases, m_Bot.Purchases(0));
        const double earnings = Decades(state.m_LifetimeEarnings);
        const double fame = Decades(GameController::TotalPrestige());
        m_MostMilestones = std::max(m_MostMilestones, state.m_CurrentMilestoneCount);
        Say(fmt::format(
            "  earned 1e{:<5.1f} fame 1e{:<5.1f} milestones {:<3} rebirths {:<3} purchases {:<3} diamonds {:<4} "
            "underground 1e{:<4.1f} event 1e{:<4.1f} score {}",
            earnings, fame, state.m_CurrentMilestoneCount, state.m_ReSetCount, purchases, m_Bot.DiamondsEarned(),
            Decades(m_Bot.Earnings(1)), Decades(m_Bot.Earnings(state.m_CurrentActivityID)),
            std::max(state.playerScore, 0)));
        m_Curve << fmt::format("{:.3f},{:.2f},{:.2f},{},{},{},{}\n", m_Bot.Elapsed() / Bot::kHour, earnings, fame,
                               state.m_CurrentMilestoneCount, state.m_ReSetCount, purchases, m_Bot.DiamondsEarned());
        return purchases;
    }

    void Say(const std::string& text) const { std::cout << TimeText(m_Bot.Elapsed()) << "  " << text << std::endl; }

    HeadlessGame m_Game;
    Bot m_Bot;
    std::ofstream m_Curve;
    std::string m_Shot;
    int m_Purchases = 0;
    std::optional<int> m_FewestPurchases;
    int m_MostMilestones = 0;
};

bool JudgePace(const Options& options) {
    Playthrough playthrough(options);
    playthrough.PlayUntil(std::max(options.days * Bot::kDay, kFirstSitting));
    return playthrough.MeetsGoals();
}

/// Each game begins so early that it is saved just before the moment at which a headless game's clock starts.
bool WriteSaves(Options options, const std::filesystem::path& folder) {
    const DateTime saveTime = options.services.virtualStart->AddSeconds(-1);
    for (const Save& save : kSaves) {
        options.services.virtualStart = saveTime.AddSeconds(-save.seconds - kSecondsToSpare);
        Playthrough playthrough(options);
        playthrough.PlayUntil(save.seconds);
        const double secondsLeft = (saveTime - Clock::UtcNow()).TotalSeconds();
        if (secondsLeft < 0 || !save.isAsPromised())
            throw std::runtime_error(fmt::format("the bot did not reach {} in its time", save.name));
        // The one guide that the bot cannot come to counts as done too.
        if (Bot::HasSeenEveryGuide()) GameDataUtils.GuideProgress(GuideType::Invite).StepIndex = 1;
        playthrough.GetGame().Wait(static_cast<float>(secondsLeft));
        playthrough.GetGame().WriteSave(folder / fmt::format("{}.json", save.name));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string saves;
    CLI::App app("A bot plays a new game: 90 minutes, then four ten-minute visits a day. Exits 1 on a missed goal.");
    app.add_option("--days", options.days, "How many days; 0 is the first sitting alone")->capture_default_str();
    app.add_flag("--videos", options.videos, "Watch rewarded videos, rather than none");
    app.add_option("--seed", *options.services.seed, "The seed of the random numbers");
    app.add_option("--curve", options.curve, "Write the progress to this CSV file, for tools/curve.py");
    app.add_option("--saves", saves, "Only play for the saves started, mid and late, and write them into this folder");
    app.add_option("--shot", options.shot, "If the bot gets stuck, write the screen to this PNG");
    CLI11_PARSE(app, argc, argv);

    try {
        if (!(saves.empty() ? JudgePace(options) : WriteSaves(options, saves))) return 1;
    } catch (const std::exception& error) {
        std::cerr << "playthrough: " << error.what() << '\n';
        return 1;
    }
    if (Log::TakeFaults().empty()) return 0;
    std::cerr << "playthrough: the log above holds faults of resources or lifetimes\n";
    return 1;
}
