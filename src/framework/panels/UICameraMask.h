#pragma once

#include "framework/panels/BaseView.h"

/// An invisible panel that swallows every tap while the camera glides or a reward is being collected.
class UICameraMask : public BaseView {
public:
    void ClosePanel() { CloseAtOnce(); }
};
