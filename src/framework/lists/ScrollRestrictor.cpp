/*
 * Keeps a scroll view's content covering its viewport, judged by the content's active children.
 * During a drag OnDrag corrects the position; otherwise LateUpdate either snaps it through
 * RestrictScrollQuickly or eases it back through SpringBack. Both paths start from
 * CalContentBoundOffset, which measures in the content's own space, and end in MoveContent. Awake
 * has to run before measuring or moving, which use the scroll view, content and viewport that it
 * fetches.
 */
#include "framework/lists/ScrollRestrictor.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Properties.h"
#include "engine/ui/ScrollRect.h"

REGISTER_COMPONENT(ScrollRestrictor);

namespace {

/// Smaller corrections would only make the content jitter.
bool IsNegligible(Vec2 offset) {
    // Compared with the squared length, so offsets shorter than about 0.03 units are ignored.
    constexpr float EPS = 0.001f;
    return offset.x * offset.x + offset.y * offset.y <= EPS;
}

/// Closes a gap at either edge of one axis, the preferred one first.
float Correction(const Rect& bounds, const Rect& view, int axis, bool prefersMin, bool isSmall) {
    const float toMin = view.min[axis] - bounds.min[axis];
    const float toMax = view.max[axis] - bounds.max[axis];
    // With a view of 0 to 100 and the minimum preferred, bounds of 10 to 210 give -10, and bounds
    // of -150 to 50 give 50 to close the far gap. Small content goes to the preferred edge from
    // either side: 20 to 60 gives -20.
    if (prefersMin) return toMin < 0 || isSmall ? toMin : std::max(toMax, 0.0f);
    return toMax > 0 || isSmall ? toMax : std::min(toMin, 0.0f);
}

/// One step of a critically damped spring whose rest lies `distance` away. Gives the way covered.
float SpringStep(float distance, float& velocity, float smoothTime, float seconds) {
    // The floor prevents a division by zero when the smooth time is 0; a frame of ordinary length
    // then covers practically the whole distance.
    const float rate = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-rate * seconds);
    // Needs the old velocity, so it comes before the update. Starting at rest 100 away, with a
    // rate of 20 and 0.05 seconds, the impulse is -100, the velocity becomes about 736 and the
    // step about 26.4.
    const float impulse = (velocity - rate * distance) * seconds;
    velocity = (velocity - rate * impulse) * decay;
    return distance + (impulse - distance) * decay;
}

}  // namespace

Rect ScrollRestrictor::GetLocalRectMinMax(const Node& target, const Ref<Node>& frame) {
    const Affine toFrame = frame ? frame->LocalToWorld().Inverse() : Affine();
    return (toFrame * target.LocalToWorld())(target.LocalRect());
}

std::optional<Rect> ScrollRestrictor::GetContentMinMaxWithInActiveChildren() const {
    std::optional<Rect> bounds;
    for (const Ref<Node>& child : content->Children()) {
        if (!child->IsActiveSelf()) continue;
        const Rect rect = GetLocalRectMinMax(*child, content);
        // The first active child seeds the bounds, so the content's origin is not drawn into them.
        bounds = bounds.value_or(rect).Including(rect.min).Including(rect.max);
    }
    return bounds;
}

Vec2 ScrollRestrictor::CalContentBoundOffset() const {
    const Rect bounds = GetContentMinMaxWithInActiveChildren().value_or(content->LocalRect());
    const Rect view = View();
    const int mainAxis = mScroll->horizontal ? 0 : 1;
    const bool isSmall = bounds.Size()[mainAxis] <= view.Size()[mainAxis];
    // Top is the maximum of y, so it alone prefers the maximum there, while on x only Left prefers
    // the minimum.
    return AlongScrollAxes({Correction(bounds, view, 0, startCorner == StartCorner::Left, isSmall),
                            Correction(bounds, view, 1, startCorner != StartCorner::Top, isSmall)});
}

float ScrollRestrictor::RubberDelta(float overstretch, float viewSize) const {
    if (viewSize <= 0) return 0;
    // Approaches viewSize but stays below it: a pull of 100 in a view of 400 with a damp of 0.5
    // gives about 44.
    return std::copysign((1 - 1 / (std::abs(overstretch) * ElasticDamp / viewSize + 1)) * viewSize, overstretch);
}

void ScrollRestrictor::RestrictScrollQuickly() {
    if (movementType != MoveMentType::Unrestricted) SetContentPosCoverOffset(CalContentBoundOffset());
}

void ScrollRestrictor::SetContentPosCoverOffset(Vec2 offset) {
    offset = AlongScrollAxes(offset);
    // Returning before StopMovement lets the scroll view's inertia run on while LateUpdate finds
    // nothing to correct.
    if (IsNegligible(offset)) return;
    mScroll->StopMovement();
    MoveContent(offset);
}

void ScrollRestrictor::SetAlignmentWithDirect(StartCorner edge) {
    mScroll->StopMovement();
    const std::optional<Rect> bounds = GetContentMinMaxWithInActiveChildren();
    if (!bounds) return;
    const Vec2 toMin = View().min - bounds->min;
    const Vec2 toMax = View().max - bounds->max;
    switch (edge) {
        // With the view's top at 100 and the children's at 250 this moves them by -150; a top
        // already at or below the view's gives 0.
        case StartCorner::Top: return SetContentPosCoverOffset({0, std::min(toMax.y, 0.0f)});
        case StartCorner::Bottom: return SetContentPosCoverOffset({0, std::max(toMin.y, 0.0f)});
        case StartCorner::Left: return SetContentPosCoverOffset({std::max(toMin.x, 0.0f), 0});
        case StartCorner::Right: return SetContentPosCoverOffset({std::min(toMax.x, 0.0f), 0});
    }
}

void ScrollRestrictor::Load(Properties& properties) {
    properties.Read("movementType", movementType, {"Unrestricted", "Elastic", "Clamped"});
    properties.Read("ElasticDamp", ElasticDamp);
    properties.Read("startCorner", startCorner, {"Top", "Bottom", "Left", "Right"});
}

void ScrollRestrictor::Awake() {
    mScroll = Find<ScrollRect>("");
    content = mScroll->Content();
    viewPort = mScroll->Viewport();
    // The scroll view's own bounds handling is switched off, or both components would correct the
    // same content.
    mScroll->movement = ScrollRect::Movement::Unrestricted;
}

void ScrollRestrictor::OnDrag(const PointerEvent&) {
    if (movementType == MoveMentType::Unrestricted) return;
    Vec2 offset = CalContentBoundOffset();
    if (IsNegligible(offset)) return;
    if (movementType == MoveMentType::Elastic) {
        // Taking the rubber delta off the full correction leaves the content that far outside: of
        // an offset of 100, about 56 is undone and 44 remains visible.
        offset -= {RubberDelta(offset.x, View().Width()), RubberDelta(offset.y, View().Height())};
    }
    MoveContent(offset);
}

void ScrollRestrictor::LateUpdate() {
    // While the pointer holds the content, OnDrag does the correcting, and a spring would pull
    // against it.
    if (mDraing) return;
    if (movementType != MoveMentType::Elastic) return RestrictScrollQuickly();
    if (const Vec2 offset = CalContentBoundOffset(); !IsNegligible(offset)) SpringBack(offset);
}

Vec2 ScrollRestrictor::AlongScrollAxes(Vec2 offset) const {
    return {mScroll->horizontal ? offset.x : 0, mScroll->vertical ? offset.y : 0};
}

void ScrollRestrictor::SpringBack(Vec2 offset) {
    // The velocity is moved, not copied, so that the scroll view does not go on applying it beside
    // the spring. Later frames find zero there and continue with mVelocity.
    if (mScroll->velocity != Vec2{}) mVelocity = std::exchange(mScroll->velocity, {});
    const float seconds = Time::UnscaledDeltaTime();
    Vec2 step;
    for (const int axis : {0, 1}) {
        float& velocity = mVelocity[axis];
        if (offset[axis] != 0) {
            step[axis] = SpringStep(offset[axis], velocity, mScroll->elasticity, seconds);
            continue;
        }
        // An axis within bounds only coasts: at a deceleration rate of 0.25, half a second halves
        // its velocity.
        velocity *= mScroll->inertia ? std::pow(mScroll->decelerationRate, seconds) : 0;
        if (std::abs(velocity) < 1) velocity = 0;
        step[axis] = velocity * seconds;
    }
    MoveContent(step);
}
