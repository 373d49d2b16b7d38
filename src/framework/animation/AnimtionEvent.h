#pragma once

#include "engine/scene/Component.h"

/// Passes on the events "BeginFun" and "FinishFun" of the clips that play on its node.
class AnimtionEvent : public Component {
public:
    void OnClipEvent(std::string_view name, std::string_view parameter) override;

    Callback<> BeginFunCB;
    Callback<> FinishFunCB;
};
