/*
 * Turns requests for a button, a row or a list entry into taps and wheel turns on the headless
 * game, with a pause after each. Buttons are found by the end of their path and looked up again on
 * each try, so what counts is whether one is enabled and reachable at that moment. GoHome follows
 * guides and dismisses panels in turn until IsHome holds. Failures come back as false, but GoHome
 * throws after too many passes.
 */
#include "support/bot/Hands.h"

#include <stdexcept>

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/panels/WindowSwitch.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "production/views/row/UIProductionLineItem.h"
#include "production/views/tower/UIMainFactory.h"
#include "rewards/hunt/UITreasureHuntItem.h"
#include "support/Guides.h"
#include "support/HeadlessGame.h"
#include "world/camera/CameraControllerTest.h"

namespace {

constexpr float kSecondsPerTap = 0.3f;
constexpr float kSecondsPerGlance = 0.2f;
constexpr float kSecondsPerScroll = 0.5f;
constexpr float kSecondsToRead = 1.5f;
constexpr int kGlancesToGetHome = 600;
constexpr int kMostScrolls = 12;

constexpr Vec2 kMiddle = kScreenSize / 2;
constexpr float kPixelsPerNotch = 384;
/// Further from the middle than this, the top bar's and the corners' buttons may cover a row.
constexpr float kClearOfTheBars = 480;

/// The buttons that answer a pop-up, those that take its gift first. Failing these, any that is named for closing.
constexpr std::string_view kAnswers[] = {
    "btn_GetReward", "UsePanel/UseButton", "GetChestButton", "btnContinue", "ClickShowAds",
    "SkipButton",    "SureButton",         "EndButton",      "EndBtn",      "btnGo",
    "BackButton",    "OnceNormal",         "btnNo"};
constexpr std::string_view kLastResorts[] = {"OKButton", "ExcellentBtn", "NextButton"};

// An empty node gives false, so the result of a failed search can go straight to Press. A node
// without a Button needs only to be tappable.
bool IsWithinReach(const Ref<Node>& node) {
    if (!node || !HeadlessEngine::CanTap(*node)) return false;
    const Ref<Button> button = node->Get<Button>();
    return !button || button->IsInteractable();
}

Ref<Node> HighestButton(const Node& root, const std::function<bool(const Node&)>& matches) {
    Ref<Node> highest;
    for (const Ref<Button>& button : root.GetAllInChildren<Button>()) {
        const Ref<Node> node = button->GetNode();
        if (!matches(*node) || !IsWithinReach(node)) continue;
        if (!highest || node->ScreenRect().max.y > highest->ScreenRect().max.y) highest = node;
    }
    return highest;
}

// The order of the paths decides first; height on the screen decides only between buttons that
// match the same path.
Ref<Node> FirstOf(const Node& panel, std::span<const std::string_view> paths) {
    for (const std::string_view path : paths) {
        const Ref<Node> found = HighestButton(panel, [path](const Node& node) { return node.PathEndsWith(path); });
        if (found) return found;
    }
    return nullptr;
}

/// A treasure hunt can be left only by digging.
bool IsUndug(const Node& node) {
    const Ref<UITreasureHuntItem> cell = node.Get<UITreasureHuntItem>();
    return cell && !cell->Used;
}

bool IsNamedForClosing(const Node& node) {
    return node.Name().find("Close") != std::string::npos || node.Name().find("close") != std::string::npos;
}

}  // namespace

Ref<Node> Hands::ButtonAt(std::string_view path) {
    return HighestButton(Scene::Get().Root(), [path](const Node& node) { return node.PathEndsWith(path); });
}

bool Hands::Press(const Ref<Node>& button) {
    if (!IsWithinReach(button)) return false;
    m_Game.Tap(HeadlessEngine::PointOf(*button));
    m_Game.Wait(kSecondsPerTap);
    return true;
}

// The first try comes at once, so a patience of 0 means a single try. The default of 1.5 drops by
// 0.2 after each miss, which allows nine tries over 1.6 seconds. A showing guide ends the wait
// early, since it has to be followed first.
bool Hands::Press(std::string_view path, float patience) {
    for (; !Press(ButtonAt(path)); patience -= kSecondsPerGlance) {
        if (patience <= 0 || Guides::IsShowing()) return false;
        m_Game.Wait(kSecondsPerGlance);
    }
    return true;
}

bool Hands::PressAll(std::initializer_list<std::string_view> paths) {
    return std::ranges::all_of(paths, [this](std::string_view path) { return Press(path); });
}

bool Hands::Watch(std::string_view path) {
    if (!Press(path)) return false;
    m_Game.WaitFor([] { return !Sdk().ADSPlaying(); });
    m_Game.Wait(kSecondsPerTap);
    return true;
}

bool Hands::WaitForPanel(std::string_view name, float patience) {
    return m_Game.WaitFor([name] { return HeadlessGame::Top() == name; }, patience);
}

bool Hands::PressOnRow(int line, std::string_view path) {
    const Ref<Node> button = Game().UIMainFactory->ProductionLineItemList().at(line)->Find(path);
    const float above = button->ScreenRect().Center().y - kMiddle.y;
    // A row 768 pixels above the middle takes 2 notches, and one below it a negative number.
    // Underground, the wheel is turned even for a row near the middle.
    if (std::abs(above) > kClearOfTheBars || Game().IsInUnderground()) {
        m_Game.Wheel(kMiddle, above / kPixelsPerNotch);
        m_Game.Wait(kSecondsPerScroll);
    }
    return Press(button);
}

bool Hands::PressInList(const std::function<Ref<Node>()>& find) {
    for (int scrolls = 0; scrolls < kMostScrolls; ++scrolls) {
        // The pause comes before the search, so that a list just opened or scrolled has settled
        // before its button is tapped.
        m_Game.Wait(kSecondsPerScroll);
        if (Press(find())) return true;
        m_Game.Wheel(kMiddle + Vec2{0, kPixelsPerNotch}, -2);
    }
    return false;
}

bool Hands::ChooseBuyMode(int mode) {
    // The mode is compared before each press, so the right one needs no press at all. One round
    // through the modes is enough, as a further press would only repeat it.
    for (size_t presses = 0; presses < GameController::ExpandTypeArray.size(); ++presses) {
        if (Game().GetCurrentExpandIndex() == mode) return true;
        if (!Press("ExpandButton", 0)) return false;
    }
    return false;
}

bool Hands::IsHome() {
    return GameController::_instance && Game().CurrentTime() > 0 && GameController::isInUIMenuNavigation() &&
           !Game().IsGuideRunning() && !Game().m_CameraCtrl->IsReSet && !Sdk().ADSPlaying();
}

void Hands::GoHome() {
    // With nothing to press, 600 passes of 0.2 seconds give up after 120 seconds of game time.
    for (int glances = 0; !IsHome(); ++glances) {
        if (glances == kGlancesToGetHome) throw std::runtime_error("there is no way home from " + HeadlessGame::Top());
        if (!FollowGuide() && !DismissTop()) m_Game.Wait(kSecondsPerGlance);
    }
}

bool Hands::FollowGuide() {
    if (!Guides::IsShowing()) return false;
    m_Game.Wait(kSecondsToRead);
    return Guides::TakeStep(m_Game);
}

bool Hands::DismissTop() {
    if (!GameController::_instance || Sdk().ADSPlaying() || !WindowSwitch::instance->CurPanel()) return false;
    const Ref<Node> panel = WindowSwitch::instance->CurPanel()->obj;
    // The searches stop at the first button that can be pressed, so a gift is taken before a panel
    // is merely closed. Digging is tried ahead of the last resorts.
    return panel && (Press(FirstOf(*panel, kAnswers)) || Press(HighestButton(*panel, IsNamedForClosing)) ||
                     Press(HighestButton(*panel, IsUndug)) || Press(FirstOf(*panel, kLastResorts)));
}
