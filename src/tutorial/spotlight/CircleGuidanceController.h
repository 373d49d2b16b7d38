#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/ui/Pointer.h"
#include "framework/panels/BaseView.h"

class SpotlightShade;

/// The spotlight: darkens the screen except around one control, and reports one press as inside or outside it.
///
/// It reports the press, not the release, and a press inside also reaches the control. A callback that does the
/// control's work itself must end that press with Input::Cancel. Its node needs a SpotlightShade.
class CircleGuidanceController : public BaseView, public RaycastFilter {
public:
    /// Fades in, closes in on a control of any canvas, follows it from then on, and waits for a press.
    void InitTargetSize(const Ref<Node>& target);
    /// Until the next opening: a press inside also tells `onRow` which of `rows` it was on, or -1.
    void inspectImageArrayClick(std::vector<Ref<Node>> rows, Callback<int> onRow);
    void FadeAplha(bool fadeIn);
    /// Waits for another press, after a shorter cooldown.
    void Rearm();

    Ref<Node> targetRect() const { return _targetRect; }
    /// Armed, and past the cooldown during which it swallows every press.
    bool IsWaitingForPress() const { return !isTouchInImage && ClickCD >= waitCD; }

    bool IsRaycastLocationValid(Vec2 screenPoint) override;
    void Awake() override;

    Callback<> HasClick;
    Callback<> NotClick;

private:
    static constexpr float waitCD = 1;

    void Update() override;
    void LateUpdate() override;
    bool IsReachedBy(Vec2 screenPoint);
    void TakePress(Vec2 screenPoint);

    Ref<SpotlightShade> _image;
    Tween m_Fade;
    Ref<Node> _targetRect;
    std::vector<Ref<Node>> tarsRect;
    Callback<int> clickIndexCb;

    /// How far the hole still is from its target.
    float _currentRadius = 0;
    float _shrinkVelocity = 0;

    /// The press has been taken, or the spotlight was never opened.
    bool isTouchInImage = true;
    /// The seconds spent armed since the last press.
    float ClickCD = 0;
    /// The press that went through the hole lasts, and its release may follow it.
    bool m_PressIsInHole = false;
    bool m_WasHitTested = false;
};
