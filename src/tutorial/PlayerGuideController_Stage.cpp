/*
 * Puts a guide step on the screen: a character, a tip, a pointing finger and a mask that receives
 * the tap. A step usually calls Say, then SetFingerPos if there is something to point at, and last
 * AwaitTapOnBlack, AwaitTapOnClear or OpenCircleGuide, which hold the action that carries the
 * guide on. Opening one mask closes the others, so a single mask waits for the player at a time.
 * LateUpdate derives the "Next" hint and the finger's place from the fields these calls leave
 * behind, and initCloseAllGuideObj returns the overlay to its blank state.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/Figure.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "tutorial/PlayerGuideController.h"
#include "tutorial/spotlight/CircleGuidanceController.h"

namespace {

/// By SkeletonGraphicType.
constexpr std::array<std::string_view, 5> kRoles{"Girl", "Uncle", "Magician", "Witch", "Underground"};
// Pages count from one, as do the child nodes Page1 to Page3.
constexpr int kRebirthPages = 3;
constexpr int kTipSiblingIndex = 3;
constexpr float delayTouchTime = 1;
// Used as the finger's scale, not as a position.
constexpr Vec2 fingerInitPos{1.5f, 1.5f};
// Finger offsets are given in world units: {1.4, 0} becomes 268.8 canvas units to the side.
constexpr float kCanvasUnitsPerWorldUnit = 192;

const NewPlayerGuideRoleInfo& Row(const std::string& id) { return GameDataUtils.NewPlayerGuideRoleInfoDic.at(id); }

void ShowTip(const Ref<Node>& box, std::string_view key) {
    box->SetActive(true);
    box->Find<Text>("txtGuideTips_Txt")->SetText(GameDataUtils.GetUnitLanguageStr(key, LanugageChunk::Guide));
}

}  // namespace

void PlayerGuideController::Awake() {
    GuidandeMaskFullBlackBtn = Find("MaskRoot/GuidandeMaskFullBlack");
    GuidandeMaskFullClearBtn = Find("MaskRoot/GuidandeMaskFullClear");
    circleGuidanceController = Find<CircleGuidanceController>("MaskRoot/GuidanceMaskUI");
    DelayMaskShiled = Find("DelayMaskShiled");
    UIRootAnim = Find<Animation>("UIRoot");
    tipsBox_Tr = Find("UIRoot/tipsBox_Tr");
    tipsBoxRebirth_Tr = Find("UIRoot/tipsBox2_Tr");
    titcket_Img = Find("UIRoot/titcket_Img");
    finger_Rect = Find("UIRoot/finger_Img");
    // One index serves the role name, the figure and the enum value, so kRoles, m_Humans and
    // SkeletonGraphicType must keep the same order. Index 1 finds "UIRoot/skeletonGraphicUncle".
    for (size_t i = 0; i < kRoles.size(); ++i)
        m_Humans[i] = Find<Figure>(fmt::format("UIRoot/skeletonGraphic{}", kRoles[i]));

    // The action is taken out of the field before it runs. It may open the next step, which stores
    // its own action in the same field, and clearing afterwards would wipe that one. It also means
    // that one action answers one tap.
    GuidandeMaskFullBlackBtn->Get<Button>()->OnClick({this, [this] { std::exchange(ClickBlackCB, {})(); }});
    GuidandeMaskFullClearBtn->Get<Button>()->OnClick({this, [this] { std::exchange(ClickClearCB, {})(); }});
}

void PlayerGuideController::LateUpdate() {
    // The hint needs a waiting action, not just a visible mask: a mask opened without an action
    // merely blocks taps, and there "Next" would promise something that does not happen.
    const bool waitsForAnyTap = (ClickBlackCB || ClickClearCB) && !DelayMaskShiled->IsActiveSelf();
    for (const Ref<Node>& box : {tipsBox_Tr, tipsBoxRebirth_Tr}) box->Find("Next")->SetActive(waitsForAnyTap);
    // The target's place is read anew here, so the finger stays with a button that scrolls or
    // slides in.
    if (m_FingerTarget) finger_Rect->SetScreenPosition(m_FingerTarget->ScreenRect().Center() + m_FingerOffset);
}

void PlayerGuideController::initCloseAllGuideObj() {
    UIRootAnim->Pose({}, UIRootAnim->Length());
    tipsBox_Tr->SetActive(false);
    tipsBoxRebirth_Tr->SetActive(false);
    for (const Ref<Figure>& human : m_Humans) human->SetActive(false);
    CloseAllMask();
    CloseFinger();
    // CloseAllMask only hides the masks. The actions are dropped here so that none left from an
    // abandoned step can run later.
    ClickBlackCB = ClickClearCB = {};
    GameDataUtils.m_NewPlayerGuideData.isGuideNow = false;
    LockMenu(false);
}

void PlayerGuideController::OpenDelayTouchShiled() {
    DelayMaskShiled->SetActive(true);
    Scheduler().Schedule({this, [this] { DelayMaskShiled->SetActive(false); }}, delayTouchTime);
}

// ---- The character and the tip ----

void PlayerGuideController::Say(const std::string& GuideInfoIdStr, std::string_view tipsContent) {
    // The character goes first because it starts the row's clip. SetGuideTipsText then finds a
    // clip playing and leaves it alone.
    SetGuideHuman(GuideInfoIdStr);
    SetGuideTipsText(GuideInfoIdStr, tipsContent);
}

void PlayerGuideController::SetGuideHuman(const std::string& GuideInfoIdStr) {
    const NewPlayerGuideRoleInfo& row = Row(GuideInfoIdStr);
    const auto role = std::ranges::find(kRoles, row.GuideRoleType);
    // An unknown role leaves before any figure or clip is touched. Say still goes on to show the
    // tip, which then starts the clip itself.
    if (role == kRoles.end())
        return Log::Fault("The guide row {} has no such character: {}", GuideInfoIdStr, row.GuideRoleType);

    const auto type = static_cast<SkeletonGraphicType>(role - kRoles.begin());
    OpenCloseGuideHuman(type, true);
    PlayAppearClip(row);
    Human(type)->GetNode()->SetScale(row.Scale);
    Human(type)->Play(row.RoleAnimNameStr, true);
}

// Opening one figure does not hide the others.
void PlayerGuideController::OpenCloseGuideHuman(SkeletonGraphicType type, bool isOpen) {
    Human(type)->SetActive(isOpen);
    if (isOpen) GameController::PlaySound("sfx_TutorialDing");
}

// The clip also decides where on the screen the tip is, so a tip that comes before its character starts it.
void PlayerGuideController::PlayAppearClip(const NewPlayerGuideRoleInfo& row) {
    // Recorded even if the clip is already running, since a step may wait for this length before
    // it accepts a tap, as NewGuideStep0Booster does.
    animLength = UIRootAnim->Length(row.UiRootAnimName);
    if (!UIRootAnim->IsPlaying(row.UiRootAnimName)) UIRootAnim->PlayForward(row.UiRootAnimName);
}

void PlayerGuideController::SetGuideTipsText(const std::string& GuideInfoIdStr, std::string_view tipsContent) {
    const NewPlayerGuideRoleInfo& row = Row(GuideInfoIdStr);
    // Any running clip counts here, whereas PlayAppearClip compares names.
    if (!UIRootAnim->IsPlaying()) PlayAppearClip(row);
    ShowTip(tipsBox_Tr, tipsContent);
    // A row with RoleSiblingIndex 0 puts the tip at index 3; any other value puts it first among
    // its siblings.
    tipsBox_Tr->SetSiblingIndex(row.RoleSiblingIndex != 0 ? 0 : kTipSiblingIndex);
}

void PlayerGuideController::SetGuideTipsRebirthText(int page, std::string_view tipsContent) {
    ShowTip(tipsBoxRebirth_Tr, tipsContent);
    // Page 2 leaves Page2 on and turns Page1 and Page3 off.
    for (int i = 1; i <= kRebirthPages; ++i) tipsBoxRebirth_Tr->Find(fmt::format("Page{}", i))->SetActive(i == page);
    tipsBoxRebirth_Tr->Get<Animation>()->PlayForward();
}

// ---- The finger ----

void PlayerGuideController::SetFingerPos(const Ref<Node>& target, Vec2 offset, Direction direction) {
    // Only the target and the offset are kept here; LateUpdate does the placing.
    m_FingerTarget = target;
    m_FingerOffset = offset * kCanvasUnitsPerWorldUnit;
    finger_Rect->SetActive(true);
    // Right is made by mirroring, which gives a scale of {-1.5, 1.5}, while up and down are made
    // by the rotation below. Left uses the picture unturned.
    finger_Rect->SetScale(fingerInitPos * Vec2{direction == Direction::right ? -1.0f : 1.0f, 1});
    finger_Rect->SetRotation(direction == Direction::up ? 90 : direction == Direction::down ? -90 : 0);
}

void PlayerGuideController::CloseFinger() {
    m_FingerTarget = nullptr;
    finger_Rect->SetActive(false);
}

// ---- The masks ----

void PlayerGuideController::AwaitTapOnBlack(Action onTap) {
    CloseAllMask();
    OpenCloseFullBlackGuideMask(true);
    ClickBlackCB = Bound(std::move(onTap));
}

// Without an action the mask is a plain blocker. Steps open it that way to hold off taps during a
// delay or a flying gift, and replace it afterwards.
void PlayerGuideController::AwaitTapOnClear(Action onTap) {
    CloseAllMask();
    OpenCloseFullClearGuide(true);
    ClickClearCB = Bound(std::move(onTap));
}

// guideCB is run by the controller's HasClick and notClickCb by its NotClick. With Press::Taken
// the press is cancelled before guideCB runs, so guideCB must itself do what the button would have
// done; with Press::PassedOn the press is left for the control beneath.
void PlayerGuideController::OpenCircleGuide(const Ref<Node>& target, Press press, Action guideCB, Action notClickCb) {
    CloseAllMask();
    circleGuidanceController->SetActive(true);
    circleGuidanceController->HasClick = Bound([press, guideCB = std::move(guideCB)] {
        if (press == Press::Taken) Input::Cancel();
        if (guideCB) guideCB();
    });
    circleGuidanceController->NotClick = Bound(std::move(notClickCb));
    circleGuidanceController->InitTargetSize(target);
}

void PlayerGuideController::OpenCircleGuidePosArray(std::vector<Ref<Node>> posArray, Callback<int> finishCb) {
    // Adds a list of targets to a circle guide, so OpenCircleGuide has to come first: it is what
    // activates the controller.
    circleGuidanceController->inspectImageArrayClick(std::move(posArray), std::move(finishCb));
}

// The stored actions and the finger stay as they are.
void PlayerGuideController::CloseAllMask() {
    circleGuidanceController->SetActive(false);
    OpenCloseFullBlackGuideMask(false);
    OpenCloseFullClearGuide(false);
}

// An empty action must give an empty callback and not a wrapper around nothing, because LateUpdate
// tests the callbacks to decide whether a tap is awaited.
Callback<> PlayerGuideController::Bound(Action action) {
    return action ? Callback<>(this, std::move(action)) : nullptr;
}
