#pragma once

#include "engine/scene/Component.h"

/// Passes on the two events of the prize wheel's clip.
class UITurnTableAniamtionCallBack : public Component {
public:
    void OnClipEvent(std::string_view name, std::string_view parameter) override;

    /// "StartRotate": the wheel turns so fast that it can be set to its prize unnoticed.
    Callback<> _startCallback;
    /// "EndRotate": it has come to rest.
    Callback<> _endCallback;
};
