/*
 * Turns each pointer callback into a signal without arguments, so that code elsewhere can react to
 * a node's presses without a handler class of its own. Listeners learn that something happened,
 * not where, as the event is dropped.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

/// Passes its node's pointer events on to listeners: `node->GetOrAdd<PointerTrigger>()->down.Add(...)`.
class PointerTrigger : public Component, public PointerHandler {
public:
    Signal<> down;
    Signal<> up;
    Signal<> click;
    Signal<> enter;
    Signal<> exit;

    void OnPointerDown(const PointerEvent&) override { down.Raise(); }
    void OnPointerUp(const PointerEvent&) override { up.Raise(); }
    void OnPointerClick(const PointerEvent&) override { click.Raise(); }
    void OnPointerEnter(const PointerEvent&) override { enter.Raise(); }
    void OnPointerExit(const PointerEvent&) override { exit.Raise(); }
};
