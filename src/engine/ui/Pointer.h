#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Node;

/// What the pointer did, in screen space.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    /// The node whose graphic was under the press.
    Ref<Node> pressed;
};

/// A component that takes presses. A press goes to the first node, from the graphic under it upwards, that has such
/// components. The release goes to the same node, and so does the click, if the pointer is still over it and no drag
/// has taken over. Exit and enter are sent only while the press lasts.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// A component that takes drags and the wheel, found the same way.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Positive notches are away from the player.
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

/// A component that can let the pointer through the graphics on its node.
class RaycastFilter {
public:
    /// True when the graphic catches the pointer at that point.
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) = 0;

protected:
    ~RaycastFilter() = default;
};
