#pragma once

#include "framework/panels/BaseView.h"

/// A panel that plays the default clip of its root's Animation forwards as it appears and backwards as it closes.
/// It does not appear anew when it is merely uncovered, and opening it while it closes calls the close off.
class AnimatedView : public BaseView {
public:
    void OnEnter() override;
    void OnExit() override;
    void OnExitMoveType() override;

protected:
    /// Jumps to the end of the opening, for a panel that is asked to open without animation.
    void SkipOpening() const;
};
