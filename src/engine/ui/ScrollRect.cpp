/*
 * Scrolls a content node by changing its anchored position inside its parent. Drags and the wheel
 * place the content directly; LateUpdate measures the speed during a drag and afterwards lets
 * Coast carry on with it. They share Overshoot, which compares the content's bounds with the
 * viewport and returns the correction for each axis that scrolls. LateUpdate also compares the
 * bounds with those it saw last, so listeners hear of a move whatever caused it.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(ScrollRect);

namespace {

constexpr float kWheelStep = 160;
constexpr float kStopSpeed = 2;
/// How quickly the fling speed follows the pointer's, per second.
constexpr float kVelocityTracking = 18;

/// How far the content follows a drag that goes `stretch` beyond its end.
float RubberBand(float stretch, float viewSize) {
    // Starts at 0.55 of the stretch and approaches viewSize without reaching it: in a view of
    // 1000, a stretch of 100 gives about 52 and one of 1000 about 355.
    return viewSize <= 0 ? 0 : std::copysign(viewSize * (1 - 1 / (std::abs(stretch) * 0.55f / viewSize + 1)), stretch);
}

}  // namespace

Ref<Node> ScrollRect::Content() const {
    if (!m_Content) m_Content = Find(m_ContentPath);
    return m_Content;
}

// A content that is smaller than the viewport counts as grown to its size, about its pivot.
Rect ScrollRect::ContentBounds() const {
    const Ref<Node> content = Content();
    const Rect bounds = Affine::From(content->LocalPosition(), 0, content->Scale())(content->LocalRect());
    const Vec2 lack = Viewport()->Size() - bounds.Size();
    const Vec2 growth{std::max(lack.x, 0.0f), std::max(lack.y, 0.0f)};
    // The pivot shares out the growth. A content 300 high in a viewport of 500, with a pivot of 1,
    // gains all 200 below, so a short list rests against the top.
    const Vec2 min = bounds.min - growth * content->Pivot();
    return {min, min + bounds.Size() + growth};
}

Vec2 ScrollRect::Overshoot(Vec2 shift) const {
    Vec2 back;
    if (movement == Movement::Unrestricted) return back;
    const Rect view = Viewport()->LocalRect();
    const Rect bounds = ContentBounds();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        // At most one term is non-zero, because ContentBounds is no smaller than the view. With a
        // view from 0 to 500, bounds from 0 to 800 and a shift of 30, the first gives -30 and the
        // second 0.
        back[axis] = std::min(view.min[axis] - bounds.min[axis] - shift[axis], 0.0f) +
                     std::max(view.max[axis] - bounds.max[axis] - shift[axis], 0.0f);
    }
    return back;
}

Vec2 ScrollRect::NormalizedPosition() const {
    const Rect view = Viewport()->LocalRect();
    const Rect bounds = ContentBounds();
    Vec2 position;
    for (const int axis : {0, 1}) {
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        const float before = view.min[axis] - bounds.min[axis];
        position[axis] = hidden > 0.01f ? before / hidden : before > 0.01f ? 1 : 0;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    const Rect view = Viewport()->LocalRect();
    const Rect bounds = ContentBounds();
    Vec2 place = Content()->AnchoredPosition();
    // Puts the content's lower edge `position` times the hidden length before the view's. For 800
    // in a view of 500, position 1 puts it 300 below, so the tops meet.
    place[axis] += view.min[axis] - position * (bounds.Size()[axis] - view.Size()[axis]) - bounds.min[axis];
    Content()->SetAnchoredPosition(place);
    velocity[axis] = 0;
}

void ScrollRect::ScrollToTop() { SetNormalizedPosition(1, 1); }

void ScrollRect::Load(Properties& properties) {
    properties.Read("content", m_ContentPath);
    properties.Read("horizontal", horizontal);
    properties.Read("vertical", vertical);
    properties.Read("movement", movement, {"unrestricted", "elastic", "clamped"});
    properties.Read("elasticity", elasticity);
    properties.Read("inertia", inertia);
    properties.Read("decelerationRate", decelerationRate);
}

void ScrollRect::OnDisable() {
    m_Dragging = false;
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    m_Dragging = true;
    m_DragStartPointer = Viewport()->ScreenToLocal(event.position);
    // Resetting m_LastPosition keeps movement from before the drag out of the first speed measured
    // in LateUpdate.
    m_DragStartPosition = m_LastPosition = Content()->AnchoredPosition();
    StopMovement();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!m_Dragging) return;
    // Measured from the start of the drag rather than summed from deltas, so the content stays
    // tied to the pointer even after an end has held it back.
    const Vec2 wanted = m_DragStartPosition + Viewport()->ScreenToLocal(event.position) - m_DragStartPointer;
    Vec2 place = Content()->AnchoredPosition();
    const Vec2 back = Overshoot(wanted - place);
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        // `wanted + back` lies exactly at the end. Elastic movement then gives some of the stretch
        // back: 100 too far in a view of 1000 leaves the content about 52 beyond.
        place[axis] = wanted[axis] + back[axis];
        if (movement == Movement::Elastic) place[axis] -= RubberBand(back[axis], Viewport()->Size()[axis]);
    }
    Content()->SetAnchoredPosition(place);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { m_Dragging = false; }

void ScrollRect::OnWheel(float notches) {
    // When both directions are on, the wheel scrolls vertically. Adding Overshoot below stops it
    // at the end, in elastic movement too.
    const Vec2 shift = vertical ? Vec2{0, -notches * kWheelStep} : Vec2{notches * kWheelStep, 0};
    Content()->SetAnchoredPosition(Content()->AnchoredPosition() + shift + Overshoot(shift));
    StopMovement();
}

void ScrollRect::Coast(float seconds) {
    const Vec2 back = Overshoot();
    Vec2 shift;
    for (const int axis : {0, 1}) {
        float& speed = velocity[axis];
        if (movement == Movement::Elastic && std::abs(back[axis]) > 0.01f) {
            // The spring takes the fling's speed over by reference, so a fast fling runs into the
            // end smoothly. It works without inertia too.
            shift[axis] = SmoothDamp(0, back[axis], speed, elasticity, seconds);
            continue;
        }
        // The power makes the decay independent of the frame rate: at 0.135, a speed of 1000 is
        // 135 after one second, however many frames that took.
        speed =
            inertia && Scrolls(axis) && std::abs(speed) > kStopSpeed ? speed * std::pow(decelerationRate, seconds) : 0;
        shift[axis] = speed * seconds;
    }
    if (movement == Movement::Clamped) shift += Overshoot(shift);
    Content()->SetAnchoredPosition(Content()->AnchoredPosition() + shift);
}

void ScrollRect::LateUpdate() {
    const float seconds = Time::UnscaledDeltaTime();
    if (seconds <= 0) return;
    if (m_Dragging) {
        const Vec2 pointerVelocity = (Content()->AnchoredPosition() - m_LastPosition) / seconds;
        // Blends over several frames, about 0.3 of the way in each at 60 frames a second, so one
        // jerky frame doesn't decide the fling and holding still before the release lets it fade.
        velocity = Lerp(velocity, pointerVelocity, Clamp01(seconds * kVelocityTracking));
    } else {
        Coast(seconds);
    }
    m_LastPosition = Content()->AnchoredPosition();
    const Rect bounds = ContentBounds();
    if (std::exchange(m_LastBounds, bounds) != bounds) m_Changed.Raise(NormalizedPosition());
}
