/*
 * Plays by a loop: go home, record what is new, do one thing, go home again. Play runs that loop
 * in one world, with errands when they fall due and single turns otherwise, and waits when a turn
 * finds nothing to do. Visit divides a span of time among the worlds, and Excursion makes each
 * journey there and back. Steps report success as a bool and may leave panels open, so the loop
 * relies on GoHome to clear the screen before the next decision. Purchases, rebirths, errand times
 * and earnings are kept per world.
 */
#include "support/bot/Bot.h"

#include "events/schedule/ActivityController.h"
#include "game/controller/GameController.h"
#include "rewards/equipment/EquipmentRules.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "support/bot/Advice.h"
#include "support/bot/Errands.h"
#include "world/hub/MapRoot.h"

namespace {

/// The steps of each guide that play comes to, by GuideType.
constexpr std::array kGuideSteps{5, 3, 3, 2, 5, 2, 5, 1, 5, 1, 2, 4, 2, 1, 0, 1};
constexpr float kSecondsOfWaiting = 0.5f;
constexpr double kSecondsBetweenErrands = 45 * Bot::kMinute;
constexpr float kSecondsToTravel = 10;

/// A rebirth must double profits, follow the last one by a while, and leave time to hire the managers again.
constexpr double kWorthwhileRebirth = 2;
constexpr double kShortestEra = 10 * Bot::kMinute;
constexpr double kSecondsToRebuild = 90;
/// The shares of a visit that go to the main world at first, and to each of the others.
constexpr double kOpeningShare = 0.3;
constexpr double kExcursionShare = 0.25;

const NewPlayerGuideData& Unlocked() { return GameDataUtils.m_NewPlayerGuideData; }

// A guide whose entry is 0 counts as seen from the start. A GuideType beyond the table makes `at`
// throw.
bool HasSeen(GuideType guide) {
    return GameDataUtils.GuideProgress(guide).StepIndex >= kGuideSteps.at(static_cast<size_t>(guide));
}

}  // namespace

Bot::Bot(HeadlessGame& game, bool watchesVideos)
    : m_Game(game), m_Hands(game), m_WatchesVideos(watchesVideos), m_Start(Clock::UtcNow()) {}

double Bot::Elapsed() const { return (Clock::UtcNow() - m_Start).TotalSeconds(); }

// ---- The day ----

void Bot::GetStarted() {
    // Going home carries the guide forward, as Hands follows whichever guide is showing. The hour
    // counts from the bot's construction, not from this call.
    for (GoHome(); !HasSeen(GuideType::normal); GoHome()) {
        if (Elapsed() > kHour) throw std::runtime_error("the first guide does not end");
        if (!StartLine()) m_Game.Wait(kSecondsOfWaiting);
    }
}

void Bot::Play(double seconds, const std::function<bool()>& isDone) {
    const double end = Elapsed() + seconds;
    for (GoHome(); Elapsed() < end; GoHome()) {
        if (isDone && isDone()) return;
        // Due times start at zero, so a world's first stay begins with its errands. A routine
        // begun at 100 s is due again at 2800 s, however long it takes.
        if (double& due = m_NextRoutine.at(GameDataUtils.CurrentWorld); Elapsed() >= due) {
            due = Elapsed() + kSecondsBetweenErrands;
            RunRoutine();
        } else if (!TakeTurn(end - Elapsed())) {
            m_Game.Wait(kSecondsOfWaiting);
        }
    }
    RunErrands({Errands::ClaimMissions});
}

// Of 1000 seconds, 300 go to the main world and 250 to each open excursion. The last Play gets the
// rest, 200 with both or 700 with none, so a slow or failed excursion alters only that remainder.
void Bot::Visit(double seconds) {
    const double end = Elapsed() + seconds;
    m_Game.Wait(1);
    // The main world comes first, so that it earns meanwhile, and last.
    Play(seconds * kOpeningShare);
    if (ActivityController::Instance().GetActivityOpenFactor()) {
        Excursion({"btn_OtherWorld", "btn_ConFirm"}, seconds * kExcursionShare);
    }
    if (GameDataUtils.isOpenTheTimeMachine) {
        Excursion({"ToUnderGroupButton", "ChangeWorldTestButton"}, seconds * kExcursionShare);
    }
    Play(end - Elapsed());
    // Time jumps pay most now that the income is at its highest.
    RunErrands({Errands::UseProps});
}

void Bot::Excursion(std::initializer_list<std::string_view> way, double seconds) {
    const double end = Elapsed() + seconds - kSecondsToTravel;
    if (!Travel(way)) return;
    Play(end - Elapsed());
    // The end of an event sends the player home by itself.
    if (!GameController::IsOneWorld() && !Travel(way) && !GameController::IsOneWorld()) {
        throw std::runtime_error(fmt::format("there is no way back from world {}", GameDataUtils.CurrentWorld));
    }
}

bool Bot::Travel(std::initializer_list<std::string_view> way) {
    constexpr int kAttempts = 3;
    // This reference goes empty once the controller of the world being left is destroyed, which is
    // the sign that the journey worked. If it is empty to begin with, the result is true at once.
    const Ref<GameController> left = GameController::_instance;
    for (int attempt = 0; attempt < kAttempts && left; ++attempt) {
        if (m_Hands.PressAll(way) && m_Game.WaitFor([&left] { return !left; }, kSecondsToTravel)) m_Game.RunToHome();
        GoHome();
    }
    return !left;
}

// The video must come first, since Hands::GoHome would answer the same panel without it.
void Bot::GoHome() {
    // An absence is worth several times as much after a video.
    if (m_WatchesVideos && HeadlessGame::Top() == "UI_OfflinePanel") m_Hands.Watch("DoubleAgain");
    m_Hands.GoHome();
    NoteProgress();
}

void Bot::RunRoutine() {
    using namespace Errands;
    if (GameController::IsOneWorld()) {
        RunErrands({LookAround, CollectMail, DigForTreasure, ClaimPassRewards});
        if (m_WatchesVideos) RunErrands({BoostProfits, BoostProfits, SpinWheel, SpinWheel, SpinWheel, OpenFreeChest});
    }
    RunErrands({ClaimMissions, Equip, HireCounselor, SpendDiamonds});
}

void Bot::RunErrands(std::initializer_list<void (*)(Hands&)> errands) {
    for (const auto errand : errands) {
        errand(m_Hands);
        GoHome();
    }
}

// ---- One turn ----

bool Bot::TakeTurn(double secondsLeft) {
    if (CatchBonus() || Rebirth(secondsLeft) || BuyFameUpgrades() || Hire()) return true;
    // Kept in a variable so that a purchase does not short-circuit StartLine; one turn can do
    // both.
    const bool hasBought = BuyLevels();
    return StartLine() || hasBought;
}

bool Bot::CatchBonus() {
    if (!m_Hands.Press("ufoItem(Clone)/item", 0)) return false;
    if (!m_WatchesVideos) return true;
    if (HeadlessGame::Top() == "UI_UFOAdsPanel") m_Hands.Watch("watchAdsBtn");
    if (HeadlessGame::Top() == "UI_UFOAngelPanel") m_Hands.Watch("UI_UFOAngelPanel/BackGroup/Button");
    return true;
}

bool Bot::Rebirth(double secondsLeft) {
    // Because this starts at zero, a world's first rebirth also has to wait until 600 seconds have
    // elapsed.
    double& last = m_LastRebirth.at(GameDataUtils.CurrentWorld);
    const double growth = Game().NextPrestigeMut;
    if (growth < kWorthwhileRebirth || secondsLeft < kSecondsToRebuild || Elapsed() < last + kShortestEra) return false;
    if (!Unlocked().UnlockLine7) return false;

    // The count shows whether the rebirth took place, whichever press failed. If it did not, the
    // turn is still used up, as panels may be open, but `last` stays and a later turn can try
    // again.
    const int before = GameDataUtils.m_ReSetCount;
    if (m_Hands.PressAll({"btnRebirth", "RiseFameButton", "ReadyPanel/ReSetButton"})) {
        m_WatchesVideos ? m_Hands.Watch("ReSetButtonPanel/WatchADSButton")
                        : m_Hands.Press("ReSetButtonPanel/ReSetButton");
    }
    if (GameDataUtils.m_ReSetCount == before) return true;
    last = Elapsed();
    Note(kDoublingRebirth);
    return true;
}

bool Bot::Hire() {
    if (!Advice::CanHire() || !Unlocked().UnlockVip) return false;
    if (!m_Hands.Press("btnUpgrade")) return false;
    if (Bought(m_Hands.Press("vipQuickBuy/btnQuickBuy", 0.6f))) return true;
    while (Advice::CanHire() && Bought(m_Hands.Press("btnVipBuy"))) {
    }
    return true;
}

bool Bot::BuyFameUpgrades() {
    if (!MapRoot::IsCanOpenFameUpgade() || !Advice::WantsFameUpgrade()) return false;
    if (!m_Hands.PressAll({"btnUpgrade", "btnPR"})) return false;
    Bought(m_Hands.Press("quickBuy/btnQuickBuy", 0.6f));
    while (Advice::WantsFameUpgrade() && Bought(m_Hands.Press("btnFameBuy"))) {
        if (HeadlessGame::Top() != "UI_UpgradePanel") m_Hands.Press("btnYes");
    }
    return true;
}

bool Bot::BuyLevels() {
    const std::optional<Advice::LevelPurchase> purchase = Advice::NextLevels();
    if (!purchase || !m_Hands.ChooseBuyMode(purchase->mode)) return false;
    const bool isOpen = GameDataUtils.m_ProductionData.at(purchase->line).Active;
    return Bought(m_Hands.PressOnRow(purchase->line, isOpen ? "Floor/LevelUpButton" : "LockMask/UnLockButton"));
}

bool Bot::StartLine() {
    const std::optional<int> line = Advice::LineToStart();
    return line && m_Hands.PressOnRow(*line, "ClickMask");
}

bool Bot::Bought(bool didBuy) {
    m_Purchases.at(GameDataUtils.CurrentWorld) += didBuy;
    return didBuy;
}

// ---- The record ----

void Bot::NoteProgress() {
    const GameState& state = GameDataUtils;
    // Only rises count: 40 to 90 adds 50, then 90 to 30 adds 0. The first note counts the opening
    // balance as earned, since the remembered one starts at 0.
    m_DiamondsEarned += std::max(state.m_CurrentDiamondNum - std::exchange(m_Diamonds, state.m_CurrentDiamondNum), 0);
    m_Earnings.at(state.CurrentWorld) = state.m_LifetimeEarnings;
    if (state.IsEventWorld()) return Note(kEnteredEvent);
    if (!GameController::IsOneWorld()) return Note(kEnteredUnderground);

    for (const ProductionData& line : state.m_ProductionData) {
        if (line.Active) Note(fmt::format("floor {}", line.ID + 1));
        if (line.Auto) Note(kFirstManager);
    }
    if (state.m_CurrentTowerMax > 0) Note(fmt::format("building {}", state.m_CurrentTowerMax));
    if (state.m_UseEndPrestige > 0) Note("first fame upgrade");
    if (std::ranges::max(state.PlayerUpgradeData.CounselorCurrentLevelList) > 0) Note("first counselor");
    if (state.m_BoosterSaveData.AllBoosterMultiplyNum > 1) Note("first permanent multiplier");
    if (!state.PermanentPropsList.empty() && !EquipmentRules::GetCanEquiIndex()) Note("fully equipped");
    if (MapRoot::isUnlockTurnable()) Note("the wheel opens");
    if (!state.isFirstActivityCanStart) Note("events open");
    if (state.isOpenTheTimeMachine) Note("the time machine opens");
    if (Unlocked().UnlockChest) Note("chests open");
    if (HasSeenEveryGuide()) Note("every guide done");
}

bool Bot::HasSeenEveryGuide() {
    for (size_t guide = 0; guide < kGuideSteps.size(); ++guide) {
        if (!HasSeen(static_cast<GuideType>(guide))) return false;
    }
    return true;
}

void Bot::Note(const std::string& first) {
    // NoteProgress repeats the same facts at each return home, so a known name is dropped to keep
    // its first time. The entry is stored before the callback, which can already find it with
    // TimeOf.
    if (TimeOf(first)) return;
    m_Firsts.emplace_back(first, Elapsed());
    if (onFirst) onFirst(first);
}

std::optional<double> Bot::TimeOf(std::string_view first) const {
    const auto found = std::ranges::find(m_Firsts, first, &std::pair<std::string, double>::first);
    return found == m_Firsts.end() ? std::nullopt : std::optional(found->second);
}
