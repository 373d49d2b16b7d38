/*
 * Darkens the screen around one control and turns the next press into a single answer.
 * InitTargetSize arms the controller and picks the starting radius; LateUpdate then shrinks the
 * hole and hands it to the SpotlightShade, while Update counts the cooldown and watches for a
 * press. TakePress disarms before it calls HasClick or NotClick, so another answer needs Rearm or
 * a new InitTargetSize. IsRaycastLocationValid reads the same cooldown to decide when the pointer
 * passes through the hole.
 */
#include "tutorial/spotlight/CircleGuidanceController.h"

#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "tutorial/spotlight/SpotlightShade.h"

REGISTER_COMPONENT(CircleGuidanceController);

namespace {

constexpr Color kShade{0, 0, 0, 0.7f};
constexpr float kFadeSeconds = 0.6f;
constexpr float kShrinkSeconds = 0.2f;
/// The hole's margin at rest, and at the start for each world unit between the target and the farthest corner.
constexpr float kRestRadius = 1;
constexpr float kStartRadiusPerUnit = 100;
constexpr float kRearmHeadStart = 0.8f;

/// Where a node would be on the screen if it were not turned.
Rect UprightScreenRect(Node& node) {
    // The hole is an upright box, so the node is turned to 0 just for the measurement and then
    // turned back.
    const float rotation = node.Rotation();
    node.SetRotation(0);
    const Rect rect = node.ScreenRect();
    node.SetRotation(rotation);
    return rect;
}

}  // namespace

void CircleGuidanceController::Awake() { _image = Find<SpotlightShade>(""); }

void CircleGuidanceController::InitTargetSize(const Ref<Node>& target) {
    FadeAplha(true);
    isTouchInImage = false;
    _targetRect = target;
    inspectImageArrayClick({}, {});

    const Vec2 centre = m_Node->ToWorld(m_Node->ScreenToLocal(target->ScreenRect().Center()));
    _currentRadius = _shrinkVelocity = 0;
    for (const Vec2 corner : m_Node->WorldCorners()) {
        // With the farthest corner 5 units from the centre, the hole starts at 500 and shrinks to
        // 1.
        _currentRadius = std::max(_currentRadius, (corner - centre).Length() * kStartRadiusPerUnit);
    }
}

void CircleGuidanceController::inspectImageArrayClick(std::vector<Ref<Node>> rows, Callback<int> onRow) {
    tarsRect = std::move(rows);
    clickIndexCb = std::move(onRow);
}

void CircleGuidanceController::FadeAplha(bool fadeIn) {
    m_Fade.Kill();
    if (fadeIn) _image->SetColor(kShade.WithAlpha(0));
    m_Fade = Tween::Fade(_image, fadeIn ? kShade.a : 0, kFadeSeconds);
}

void CircleGuidanceController::Rearm() {
    isTouchInImage = false;
    // TakePress left ClickCD at 0 and Update does not count while disarmed, so 0.8 leaves 0.2
    // seconds of the 1.
    ClickCD += kRearmHeadStart;
}

bool CircleGuidanceController::IsRaycastLocationValid(Vec2 screenPoint) {
    m_WasHitTested = true;
    // TakePress resets ClickCD, which alone would close the hole during the press; m_PressIsInHole
    // keeps it open until the touch ends.
    const bool isHoleOpen = _targetRect && (ClickCD >= waitCD || m_PressIsInHole);
    return !isHoleOpen || !_targetRect->ContainsScreenPoint(screenPoint);
}

void CircleGuidanceController::Update() {
    const Input::TouchPhase phase = Input::Phase();
    if (phase == Input::TouchPhase::Ended || phase == Input::TouchPhase::None) m_PressIsInHole = false;
    if (isTouchInImage) return;

    if (phase == Input::TouchPhase::Began && IsWaitingForPress() && IsReachedBy(Input::Position())) {
        TakePress(Input::Position());
    } else {
        ClickCD += Time::DeltaTime();
    }
}

void CircleGuidanceController::LateUpdate() {
    if (!_targetRect) return;
    _currentRadius = SmoothDamp(_currentRadius, kRestRadius, _shrinkVelocity, kShrinkSeconds, Time::DeltaTime());
    _image->SetHole(m_Node->LocalToScreen().Inverse()(UprightScreenRect(*_targetRect)), _currentRadius);
}

// A press on a dialog that has opened over the spotlight is not an answer to it.
bool CircleGuidanceController::IsReachedBy(Vec2 screenPoint) {
    // Lowered first, so that it is up afterwards only if this hit test asked
    // IsRaycastLocationValid.
    m_WasHitTested = false;
    Input::HitTest(screenPoint);
    return m_WasHitTested;
}

void CircleGuidanceController::TakePress(Vec2 screenPoint) {
    isTouchInImage = true;
    ClickCD = 0;
    m_PressIsInHole = _targetRect && _targetRect->ContainsScreenPoint(screenPoint);
    if (!m_PressIsInHole) return NotClick();

    const auto row =
        std::ranges::find_if(tarsRect, [&](const Ref<Node>& r) { return r->ContainsScreenPoint(screenPoint); });
    const int targetRaycastIndex = row == tarsRect.end() ? -1 : static_cast<int>(row - tarsRect.begin());
    // Row and callback are taken before HasClick, because a handler that calls InitTargetSize
    // clears both.
    const Callback<int> onRow = std::exchange(clickIndexCb, {});
    HasClick();
    onRow(targetRaycastIndex);
}
