/*
 * Plays the game with random input and throws as soon as something is wrong, with the latest
 * actions in the message. Play draws actions by weight, and they note themselves in a trail before
 * they touch the game. Checked wraps the steps and afterwards looks for logged faults, negative
 * balances and broken texts. Targets works out from the draw order what a press would reach at
 * this moment, and PickTarget leans towards what has been tapped less. GoHome taps its way back to
 * the home screen now and then, which also proves that there is a way.
 */
#include "support/RandomTester.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "events/schedule/ActivityController.h"
#include "framework/panels/PanelManager.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "state/DBManager.h"
#include "state/GameDataUtils.h"
#include "world/camera/CameraControllerTest.h"

namespace {

constexpr std::string_view kMenu = "UI_MenuNavigation";
constexpr std::string_view kTopBar = "UI_FixedUIMain";
constexpr size_t kTrailLength = 25;
constexpr int kActionsBetweenHomecomings = 150;
constexpr int kMostStepsHome = 400;
constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

/// The node that a press on a graphic goes to, unless it is a button that is switched off.
Ref<Node> Receiver(Ref<Node> node) {
    // Climbs from the graphic to the nearest node that has a button or another pointer handler,
    // and gives null when it runs out of parents.
    while (node && !node->Get<Button>() && std::ranges::none_of(node->Components(), [](const auto& component) {
               return dynamic_cast<PointerHandler*>(component.get()) != nullptr;
           })) {
        node = node->Parent();
    }
    const Ref<Button> button = node ? node->Get<Button>() : nullptr;
    // A button that is switched off has still ended the climb, so the press is lost on it and does
    // not pass to a handler further up.
    return button && !button->IsInteractable() ? nullptr : node;
}

bool LooksLikeAWayOut(const std::string& path) {
    // Only the node's own name counts, so "UI_SettingPanel/BackGroup/Close" is judged by "close".
    // Without a slash rfind gives npos, which wraps to 0 when 1 is added, and the whole path is
    // taken.
    const std::string name = Strings::ToLower(path.substr(path.rfind('/') + 1));
    return std::ranges::any_of(std::array{"close", "cancel", "skip", "exit"},
                               [&](const char* word) { return Strings::Contains(name, word); });
}

/// The panels that are on the screen.
std::vector<std::string> ShownPanels() {
    std::vector<std::string> names;
    for (const Ref<Node>& node : Game().m_Pm->UITransform()->Children()) {
        if (node->Get<BaseView>() && node->IsActive() && node->Get<BaseView>()->IsShown())
            names.push_back(node->Name());
    }
    return names;
}

void CheckBalances() {
    const GameState& state = GameDataUtils;
    // Amounts of different types are all compared as BigInteger. A negative one means that more
    // was spent than was there, or that a number wrapped.
    const auto check = [](std::string_view what, const BigInteger& balance) {
        if (balance.Sign() < 0) throw std::runtime_error(fmt::format("{} fell to {}", what, balance.ToString()));
    };
    check("the money", state.m_CurrentMoney);
    check("the fame", state.m_CurrentPrestige);
    check("the extra fame", state.m_ExtraPrestige);
    check("the diamonds", state.m_CurrentDiamondNum);
    check("the tickets", state.m_CurrentGoldTicket);
    for (const ConsumableProps& prop : state.ConsumablePropsDir) check(prop.StrId, prop.CurrentNumb);
    for (const PermanentProps& asset : state.PermanentPropsList) check(asset.StrId, asset.CurrentNumb);
    for (const ProductionData& line : state.m_ProductionData) {
        check("a line's cost", line.MathfCost);
        check("a line's profit", line.MathfPrice);
    }
}

void CheckTexts() {
    const DrawOrder order;
    for (const DrawOrder::Item& item : order.Items()) {
        const auto* label = dynamic_cast<const Text*>(item.graphic);
        if (!label) continue;
        const std::string& text = label->GetText();
        // A minus before a digit is a fault unless the text is a percentage: "-5" is caught,
        // "-20%" passes, and a lone "-" is too short to count.
        const bool isNegative = text.size() > 1 && text[0] == '-' && std::isdigit(text[1]) && !text.ends_with('%');
        const auto isInText = [&](const char* mark) { return Strings::Contains(text, mark); };
        // These are placeholders that were never filled in, a minus behind a currency sign or a
        // colon, and numbers that are no longer finite.
        if (!isNegative && std::ranges::none_of(std::array{"{0}", "{1}", "$-", ":-", "NaN", "Infinity"}, isInText))
            continue;
        // Left until last, as it walks up the parents and is needed only for a text that already
        // looks wrong.
        if (!HeadlessEngine::IsVisible(*label->GetNode())) continue;
        throw std::runtime_error(fmt::format("{} reads \"{}\"", label->GetNode()->Path(), text));
    }
}

/// What a restart must leave as it is. A game always starts in the main world.
/// With what a pop-up still owes, which the save writes as given.
std::string Holdings(bool withMainWorld, const StillOwed& owed = {}) {
    const GameState& state = GameDataUtils;
    // Built as one text, so that two states can be compared with a single test and shown side by
    // side in the error.
    std::string text = fmt::format("{} diamonds, {} tickets", state.m_CurrentDiamondNum + owed.diamonds,
                                   state.m_CurrentGoldTicket + owed.tickets);
    for (const ConsumableProps& prop : state.ConsumablePropsDir)
        text += fmt::format(", {} {}", prop.CurrentNumb, prop.StrId);
    // Fame and levels can be compared only if the game was in the main world when it quit, since
    // that is where the restart lands.
    if (!withMainWorld) return text;
    text += fmt::format(", {} fame, levels", GameController::TotalPrestige().ToString());
    for (const ProductionData& line : state.m_ProductionData) {
        text += fmt::format(" {}{}", line.Level, line.Auto ? "*" : "");
    }
    return text;
}

}  // namespace

void RandomTester::Play(int actions) {
    for (int done = 1; done <= actions; ++done) {
        Checked([this] { Act(); });
        // GoHome stays outside Checked because it wraps its own steps. Play(200) goes home after
        // actions 150 and 200.
        if (done % kActionsBetweenHomecomings == 0 || done == actions) GoHome();
    }
}

void RandomTester::Fidget(int taps) {
    for (; taps > 0; --taps) Checked([this] { TapTarget(); });
    GoHome();
}

void RandomTester::GoHome() {
    // An earlier Outage may have left the network off.
    Device::SetNetworkReachable(true);
    for (int step = 0; !IsHome(); ++step) {
        Checked([&] {
            // The limit is tested inside Checked so that this failure, too, carries the trail. It
            // allows 400 steps and throws on the next.
            if (step < kMostStepsHome) return StepHome();
            throw std::runtime_error(fmt::format("there is no way home from {}; shown are {}", m_Game.Top(),
                                                 GameController::_instance ? Strings::Join(ShownPanels(), ", ") : ""));
        });
    }
}

void RandomTester::Tour() {
    GoHome();
    // The targets are listed once and their points are used throughout, so each tap must start
    // from the same home screen; hence the GoHome after every one.
    for (const Target& target : Targets()) {
        if (!Strings::Contains(target.path, kMenu) && !Strings::Contains(target.path, kTopBar)) continue;
        Checked([&] {
            Tap(target);
            m_Game.Wait(1.2f);
        });
        GoHome();
    }
}

std::vector<RandomTester::Target> RandomTester::Targets() {
    const DrawOrder order;
    std::vector<Target> targets;
    Ref<Node> last;
    for (const DrawOrder::Item& item : order.Items()) {
        if (!item.graphic->IsRaycastTarget()) continue;
        // What remains after the clip and the screen's edges have cut the graphic. Without any
        // area there is nothing to press.
        const Rect part = item.toScreen(item.rect).Intersection(item.clip).Intersection({{}, kScreenSize});
        if (part.Width() <= 0 || part.Height() <= 0) continue;
        const Ref<Node> receiver = Receiver(item.graphic->GetNode());
        // The image and the label of one button have the same receiver. Comparing with the last
        // one listed keeps such neighbours from adding it twice.
        if (!receiver || receiver == last) continue;
        // The middle of a backdrop lies under its dialog.
        for (const Vec2 point : {part.Center(), Lerp(part.min, part.max, 0.05f), Lerp(part.min, part.max, 0.95f)}) {
            // A point counts only if a press there would end at this receiver, which drops
            // whatever is covered. The middle is tried first, then points 5% in from two opposite
            // corners.
            if (Receiver(Input::HitTest(point, order)) != receiver) continue;
            targets.push_back({receiver->Path(), {point.x, kScreenSize.y - point.y}});
            last = receiver;
            break;
        }
    }
    return targets;
}

bool RandomTester::IsHome() const {
    // These come first because the lines below go through Game(), which needs an instance and a
    // loaded world.
    if (!GameController::_instance || !DBManager::IsWorldLoaded() || !m_Game.GetEngine().HasFocus()) return false;
    if (m_Game.Top() != kMenu || Game().UIOpenInTop) return false;
    // Left on, these would stop the tower from scrolling, or absences from being paid.
    if (Game().m_CameraCtrl->IsReSet || Game().playerGuideIn || !Game().WebReuqestJudge(true)) return false;
    const auto isHomePanel = [](const std::string& name) { return name == kMenu || name == kTopBar; };
    // The list of panels misses a cover that is no panel, so a tap must also be able to reach the
    // settings button.
    return std::ranges::all_of(ShownPanels(), isHomePanel) && m_Game.CanTap("UI_FixedUIMain/TopPanel/SettingButton");
}

void RandomTester::Act() {
    using Action = void (RandomTester::*)();
    /// In a thousand.
    static constexpr std::pair<Action, int> kMix[] = {
        {&RandomTester::TapTarget, 670}, {&RandomTester::DoubleTap, 90},   {&RandomTester::TapAndLeave, 10},
        {&RandomTester::HoldTarget, 15}, {&RandomTester::TapAnywhere, 50}, {&RandomTester::Drag, 65},
        {&RandomTester::Wheel, 20},      {&RandomTester::Wait, 40},        {&RandomTester::Away, 15},
        {&RandomTester::TurnClock, 1},   {&RandomTester::Restart, 2},      {&RandomTester::ChangeWorld, 4},
        {&RandomTester::Windfall, 14},   {&RandomTester::Outage, 2},       {&RandomTester::SwitchPromotions, 2},
    };
    // The shares are taken off the roll until it falls below 0. A roll of 700 leaves 30 after
    // TapTarget's 670 and -60 after DoubleTap's 90, so DoubleTap runs. The shares add up to 1000:
    // with less, some rolls would do nothing, and with more, the last entries would lose part of
    // theirs.
    int roll = Below(1000);
    for (const auto& [action, share] : kMix) {
        if ((roll -= share) < 0) return (this->*action)();
    }
}

void RandomTester::TapTarget() {
    Tap(PickTarget());
    // One time in three the next action follows within 5 frames, so that it may land in the middle
    // of what this tap began. Otherwise it can take up to 39.
    m_Game.RunFrames(OneIn(3) ? Below(6) : Below(40));
}

void RandomTester::DoubleTap() {
    const Target target = PickTarget();
    // Two or three taps on the same point, even if the first has already changed what lies there.
    for (int taps = 2 + Below(2); taps > 0; --taps) {
        Tap(target);
        m_Game.RunFrames(Below(8));
    }
}

void RandomTester::TapAndLeave() {
    Tap(PickTarget());
    // No frames are added after the tap, so the absence or restart cuts into whatever it has just
    // started.
    OneIn(8) ? Restart() : Away();
}

void RandomTester::HoldTarget() {
    const Target target = PickTarget();
    Note("hold " + target.path);
    // From 0 to 1.9 seconds, so some of these are plain taps.
    m_Game.Hold(target.point, 0.1f * static_cast<float>(Below(20)));
}

void RandomTester::TapAnywhere() {
    Tap({"anywhere", PickPoint()});
    m_Game.RunFrames(Below(10));
}

void RandomTester::Drag() {
    const Vec2 from = OneIn(3) ? PickTarget().point : PickPoint();
    const Vec2 to = PickPoint();
    Note(fmt::format("drag {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    // Between 0.05 and 0.3 seconds, from a flick to a short pull.
    m_Game.Drag(from, to, 0.05f * static_cast<float>(1 + Below(6)));
    m_Game.RunFrames(Below(20));
}

void RandomTester::Wheel() {
    // From -20 to 20, both ends included.
    const int notches = Below(41) - 20;
    Note(fmt::format("wheel {}", notches));
    m_Game.Wheel(PickPoint(), static_cast<float>(notches));
}

void RandomTester::Wait() {
    // Mostly 1 to 4 seconds; one time in twenty, anything up to 130.
    const int seconds = 1 + (OneIn(20) ? Below(130) : Below(4));
    Note(fmt::format("wait {}", seconds));
    m_Game.Wait(static_cast<float>(seconds));
}

void RandomTester::Away() {
    const double seconds = PickAbsence();
    Note(fmt::format("away {}", seconds));
    m_Game.Away(seconds);
}

void RandomTester::TurnClock() {
    const double seconds = PickAbsence();
    Note(fmt::format("clock back {}", seconds));
    Clock::Turn(TimeSpan::FromSeconds(-seconds));
    // Half the time the focus is lost and regained with no time passing, so the game also meets
    // the turned clock on a return.
    if (OneIn(2)) m_Game.Away(0);
}

void RandomTester::Restart() {
    const double seconds = PickAbsence();
    const bool crash = OneIn(3);
    Note(fmt::format("{} for {}", crash ? "crash" : "quit", seconds));
    // Nothing is compared after a crash, because what was not yet saved may rightly be lost.
    if (crash) return m_Game.RestartAfterCrash(seconds);

    // Quits ahead of HeadlessGame::Restart, so that the holdings are read after whatever leaving
    // pays. Restart quits again, so the comparison also demands that a second quit changes
    // nothing.
    m_Game.GetEngine().Quit();
    const bool inMainWorld = GameDataUtils.CurrentWorld == 0 && DBManager::IsWorldLoaded();
    // Leaving has paid the flights and the welcome-back dialog; the welcome-back money that waits for the home screen,
    // a pop-up's reward, or a hunt's digs, are still owed.
    const std::string held = Holdings(inMainWorld, GameController::_instance ? Game().WhatIsStillOwed() : StillOwed{});
    m_Game.Restart(seconds);
    // What was owed is added to the old side only, since the save counts it as given: 100 diamonds
    // with 5 owed must come back as 105.
    if (const std::string found = Holdings(inMainWorld); found != held) {
        throw std::runtime_error(fmt::format("a restart turned {}\ninto {}", held, found));
    }
}

/// Only to where a player could go.
void RandomTester::ChangeWorld() {
    GoHome();
    std::vector<int> worlds;
    // From any other world the one way is back to world 0. From there it is world 1 or the current
    // activity, if they are open.
    if (GameDataUtils.CurrentWorld != 0) {
        worlds = {0};
    } else {
        if (GameDataUtils.isOpenTheTimeMachine) worlds.push_back(1);
        if (ActivityController::Instance().isInActivity) worlds.push_back(GameDataUtils.m_CurrentActivityID);
    }
    // With nothing open yet, the action has been no more than a trip home.
    if (worlds.empty()) return;
    const int world = worlds[Below(worlds.size())];
    Note(fmt::format("world {}", world));
    Game().OpenChangeWorldPanel(world, true, static_cast<float>(Below(3)), true);
}

/// Gives the means to get further than chance would, or takes them, so that they run short too.
void RandomTester::Windfall() {
    if (!GameController::_instance || !DBManager::IsWorldLoaded()) return;
    const GameState& state = GameDataUtils;
    if (IsHome() && OneIn(2)) {
        Note("lose nearly everything");
        GameController::SubMoney(state.m_CurrentMoney);
        // Leaves at most 29: with 500 diamonds and a draw of 12, it takes 488. The max keeps the
        // amount from turning negative when there are fewer than the draw.
        GameController::SubDiamond(std::max(state.m_CurrentDiamondNum - Below(30), 0));
        GameController::SubGoldTicket(std::max(state.m_CurrentGoldTicket - Below(10), 0));
        return;
    }
    // Usually 0 to 2, but one time in thirty up to 59, to try the game with enormous numbers.
    const int exponent = Below(OneIn(30) ? 60 : 3);
    Note(fmt::format("windfall of 1e{} times the earnings", exponent));
    // The 10,000 gives a player without earnings something to multiply: with nothing earned and an
    // exponent of 2, it comes to 1,000,000.
    GameController::ADDMoney((state.m_LifetimeEarnings + 10'000) * BigInteger::Pow(10, exponent));
    GameController::AddDiamond(Below(200));
    GameController::AddGoldTicket(Below(20));
}

void RandomTester::Outage() {
    // Flips the state, so an outage lasts until the next one is drawn or until GoHome ends it.
    const bool reachable = !Device::IsNetworkReachable();
    Note(reachable ? "online" : "offline");
    Device::SetNetworkReachable(reachable);
}

void RandomTester::SwitchPromotions() {
    std::vector<std::string> ids;
    for (const auto& [key, promotion] : GameDataUtils.GameEventDataDic) {
        // Each promotion stays in the list with three chances in four.
        if (!OneIn(4)) ids.push_back(promotion.EventID);
    }
    // Noted before the call, since the move below gives the list away.
    Note("promotions " + Strings::Join(ids, " "));
    SDKSupervisor::SetRemoteSwitches(std::move(ids));
}

void RandomTester::StepHome() {
    std::vector<Target> targets = Targets();
    // With a way out in sight, four steps in five choose among such targets alone. The fifth may
    // take any, in case the obvious one leads nowhere.
    if (std::ranges::any_of(targets, LooksLikeAWayOut, &Target::path) && !OneIn(5)) {
        std::erase_if(targets, [](const Target& target) { return !LooksLikeAWayOut(target.path); });
    }
    // The empty list is tested first, as there would be nothing to index. One step in ten taps a
    // random point even when there are targets.
    Tap(targets.empty() || OneIn(10) ? Target{"anywhere", PickPoint()} : targets[Below(targets.size())]);
    m_Game.Wait(0.5f);
}

void RandomTester::Tap(const Target& target) {
    // Noted before the tap, so that the trail already names it if the tap makes something throw.
    Note(fmt::format("tap {:.0f} {:.0f} {}", target.point.x, target.point.y, target.path));
    m_Game.Tap(target.point);
}

RandomTester::Target RandomTester::PickTarget() {
    const std::vector<Target> targets = Targets();
    if (targets.empty()) return {"anywhere", PickPoint()};
    const Target* picked = &targets[Below(targets.size())];
    // Up to four rivals are drawn, and one replaces the pick if it has been tapped less: 2 taps
    // beat 7. With no rivals it is a plain draw, so familiar targets still come up.
    for (int rivals = Below(5); rivals > 0; --rivals) {
        const Target& rival = targets[Below(targets.size())];
        if (m_TapCounts[rival.path] < m_TapCounts[picked->path]) picked = &rival;
    }
    // A way out counts for more, or few taps would get far into a dialog.
    m_TapCounts[picked->path] += LooksLikeAWayOut(picked->path) ? 4 : 1;
    return *picked;
}

Vec2 RandomTester::PickPoint() {
    return {static_cast<float>(Below(Truncate(kScreenSize.x))), static_cast<float>(Below(Truncate(kScreenSize.y)))};
}

double RandomTester::PickAbsence() {
    constexpr std::array kLongest{3.0, 60.0, 60.0, 600.0, kHour, kHour, 8 * kHour, 8 * kHour, kDay, 5 * kDay};
    // These are upper bounds, and a repeated one is likelier: 8 hours has two chances in ten. The
    // result is a whole number of seconds below the bound, so a bound of 3 gives 0, 1 or 2.
    const double longest = OneIn(60) ? 1000 * kDay : kLongest[Below(kLongest.size())];
    return Below(static_cast<size_t>(longest));
}

void RandomTester::Note(const std::string& action) {
    // The number goes on rising while old lines drop out, so a line also tells how far into the
    // run it happened. The trim comes after the callback and takes the oldest line, never the one
    // just handed over.
    const std::string& line = m_Trail.emplace_back(
        fmt::format("{:6} world {} {}: {}", ++m_Noted, GameDataUtils.CurrentWorld, m_Game.Top(), action));
    if (onAction) onAction(line);
    if (m_Trail.size() > kTrailLength) m_Trail.pop_front();
}

void RandomTester::Checked(const std::function<void()>& step) {
    try {
        step();
        m_PanelsSeen.insert(m_Game.Top());
        // A fault that was only logged fails the step just as an exception does. It is looked for
        // before the balances and texts, so it is the one reported if several are wrong.
        if (const std::vector<std::string> faults = Log::TakeFaults(); !faults.empty()) {
            throw std::runtime_error("a fault: " + faults.front());
        }
        CheckBalances();
        CheckTexts();
    } catch (const std::exception& error) {
        // Whatever the step or a check throws is thrown again with the trail attached, so that the
        // way there can be followed.
        throw std::runtime_error(fmt::format("{}\nThe last actions:\n{}", error.what(), Strings::Join(m_Trail, "\n")));
    }
}
