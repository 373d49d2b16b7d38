#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

/// On a rung of the invite ladder, or on a node under it: shows the rung's tooltip while that node is held.
class RewardHold : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent&) override { b_isPressing = true; }
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnDisable() override { Release(); }

private:
    static constexpr float f_timeToShowInfo = 1;

    void Update() override;
    void Release();

    float f_clickTime = 0;
    bool b_isPressing = false;
};

/// A rung's button takes the presses on it, so it needs a hold of its own.
class RewardButton : public RewardHold {};
