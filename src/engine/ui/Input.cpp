/*
 * Queues raw input and turns it, once a frame, into state to poll and events for components.
 * BeginFrame takes the queue up to the first press or release, then runs Press, Move or Release as
 * needed, and TurnWheel last. Press picks the nodes that get the events until the release; a press
 * target and a drag target can be different nodes.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <deque>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace Input {
namespace {

/// How far a press must move before it is a drag, in screen units.
constexpr float kDragThreshold = 20;

struct Queued {
    enum class Kind { Move, Down, Up } kind;
    Vec2 position;
};

// The queued members collect input between frames, the next group describes the current frame and
// the pointer, and the rest follows a press until its release.
struct State {
    std::deque<Queued> queue;
    std::vector<std::string> queuedKeys;
    float queuedWheel = 0;

    std::vector<std::string> keys;
    float wheel = 0;
    TouchPhase phase = TouchPhase::None;
    PointerEvent pointer;

    bool down = false;
    Ref<Node> pressTarget;
    Ref<Node> dragTarget;
    bool overPressTarget = false;
    bool dragging = false;
} state;

const StaticReset kReset([] { state = {}; });

/// The enabled components of a node that implement an interface.
template <class Handler>
std::vector<Handler*> HandlersOn(const Ref<Node>& node) {
    std::vector<Handler*> handlers;
    // An empty node is allowed, since Move and Release send to the press target even after it was
    // dropped.
    if (!node) return handlers;
    for (const auto& component : node->Components()) {
        Handler* handler = component->IsEnabled() ? dynamic_cast<Handler*>(component.get()) : nullptr;
        if (handler) handlers.push_back(handler);
    }
    return handlers;
}

// Climbs from a node to the nearest one, itself included, that has such a handler, so a press on a
// button's label reaches the button.
template <class Handler>
Ref<Node> FirstWith(Ref<Node> node) {
    while (node && HandlersOn<Handler>(node).empty()) node = node->Parent();
    return node;
}

template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*event)(const PointerEvent&)) {
    for (Handler* handler : HandlersOn<Handler>(node)) {
        Guarded("a pointer event on " + node->Path(), [&] { (handler->*event)(state.pointer); });
    }
}

// Compares the nodes that handle the pointer, not the graphics hit, so sliding from one child of a
// button to another is not an exit.
bool IsOverPressTarget() {
    return state.pressTarget && FirstWith<PointerHandler>(HitTest(state.pointer.position)) == state.pressTarget;
}

void Press() {
    state.down = true;
    state.phase = TouchPhase::Began;
    // The jump to the place of the press does not count as movement.
    state.pointer.delta = {};
    state.pointer.pressPosition = state.pointer.position;
    state.pointer.pressed = HitTest(state.pointer.position);
    state.pressTarget = FirstWith<PointerHandler>(state.pointer.pressed);
    state.dragTarget = FirstWith<DragHandler>(state.pointer.pressed);
    state.overPressTarget = true;
    Send(state.pressTarget, &PointerHandler::OnPointerDown);
}

void Move() {
    const float distance = (state.pointer.position - state.pointer.pressPosition).Length();
    // Measured from the press, so slow movement adds up. From (0, 0), a move to (12, 16) is
    // exactly 20 and no drag yet; (15, 20) is 25 and starts one.
    if (!state.dragging && state.dragTarget && distance > kDragThreshold) {
        state.dragging = true;
        // When the drag belongs to another node, such as a list around a button, the button is let
        // go and, no longer being the target, gets no click.
        if (state.pressTarget != state.dragTarget) {
            Send(std::exchange(state.pressTarget, nullptr), &PointerHandler::OnPointerUp);
        }
        Send(state.dragTarget, &DragHandler::OnBeginDrag);
    }
    if (state.dragging) Send(state.dragTarget, &DragHandler::OnDrag);

    const bool over = IsOverPressTarget();
    if (std::exchange(state.overPressTarget, over) != over) {
        Send(state.pressTarget, over ? &PointerHandler::OnPointerEnter : &PointerHandler::OnPointerExit);
    }
}

void Release(bool clicks) {
    // Cleared before the events go out, so that a listener calling Cancel does not start a second
    // release.
    state.down = false;
    const Ref<Node> target = std::exchange(state.pressTarget, nullptr);
    Send(target, &PointerHandler::OnPointerUp);
    if (clicks) Send(target, &PointerHandler::OnPointerClick);
    if (std::exchange(state.dragging, false)) Send(state.dragTarget, &DragHandler::OnEndDrag);
}

void TurnWheel() {
    state.wheel = std::exchange(state.queuedWheel, 0);
    if (state.wheel == 0) return;
    const auto handlers = HandlersOn<DragHandler>(FirstWith<DragHandler>(HitTest(state.pointer.position)));
    for (DragHandler* handler : handlers) Guarded("a turn of the wheel", [&] { handler->OnWheel(state.wheel); });
    if (!handlers.empty()) state.wheel = 0;
}

}  // namespace

TouchPhase Phase() { return state.phase; }
Vec2 Position() { return state.pointer.position; }
Vec2 Delta() { return state.phase == TouchPhase::None ? Vec2{} : state.pointer.delta; }
float Wheel() { return state.wheel; }
bool KeyPressed(std::string_view name) { return std::ranges::find(state.keys, name) != state.keys.end(); }

Ref<Node> HitTest(Vec2 screenPoint) { return HitTest(screenPoint, DrawOrder()); }

Ref<Node> HitTest(Vec2 screenPoint, const DrawOrder& order) {
    // What is drawn last lies on top, so the search runs backwards.
    for (auto item = order.Items().rbegin(); item != order.Items().rend(); ++item) {
        if (!item->graphic->IsRaycastTarget() || !item->blocksRaycasts || !item->clip.Contains(screenPoint)) continue;
        // A node scaled to zero has no inverse transform and cannot be hit. Otherwise the point is
        // taken into the node's space, so turned nodes are tested by their real outline.
        if (item->toScreen.Determinant() == 0 || !item->rect.Contains(item->toScreen.Inverse()(screenPoint))) continue;
        const Ref<Node> node = item->graphic->GetNode();
        const auto catches = [&](RaycastFilter* filter) { return filter->IsRaycastLocationValid(screenPoint); };
        if (std::ranges::all_of(HandlersOn<RaycastFilter>(node), catches)) return node;
    }
    return nullptr;
}

void QueueMove(Vec2 screenPoint) { state.queue.push_back({Queued::Kind::Move, screenPoint}); }

void QueueButton(bool down, Vec2 screenPoint) {
    state.queue.push_back({down ? Queued::Kind::Down : Queued::Kind::Up, screenPoint});
}

void QueueWheel(float notches) { state.queuedWheel += notches; }

void QueueKey(std::string_view name) { state.queuedKeys.emplace_back(name); }

void BeginFrame() {
    state.keys = std::exchange(state.queuedKeys, {});

    const Vec2 before = state.pointer.position;
    Queued::Kind kind = Queued::Kind::Move;
    // Stops after a press or a release. With two moves, a down and an up queued, this frame takes
    // the moves and the down, and the next takes the up, so a quick tap is not lost.
    for (; kind == Queued::Kind::Move && !state.queue.empty(); state.queue.pop_front()) {
        kind = state.queue.front().kind;
        state.pointer.position = state.queue.front().position;
    }
    state.pointer.delta = state.pointer.position - before;

    // Without a press, moves send no events and a stray release does nothing.
    if (!state.down) {
        state.phase = TouchPhase::None;
        if (kind == Queued::Kind::Down) Press();
    } else {
        const bool moved = state.pointer.delta != Vec2{};
        state.phase = kind == Queued::Kind::Up ? TouchPhase::Ended : moved ? TouchPhase::Moved : TouchPhase::Stationary;
        if (moved) Move();
        // Move has already run, so a release that jumps past the threshold ends a drag and does
        // not click.
        if (kind == Queued::Kind::Up) Release(!state.dragging && IsOverPressTarget());
    }
    TurnWheel();
}

void Cancel() {
    state.queue.clear();
    state.queuedKeys.clear();
    state.queuedWheel = 0;
    state.phase = TouchPhase::None;
    if (state.down) Release(false);
}

}  // namespace Input
