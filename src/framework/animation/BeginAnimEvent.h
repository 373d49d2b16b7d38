#pragma once

#include "engine/scene/Component.h"

class UIBeginPanel;

/// Tells the intro that the scene on its node has reached its event "Event_AnimEndEvent".
class BeginAnimEvent : public Component {
public:
    void OnClipEvent(std::string_view name, std::string_view parameter) override;

    Ref<UIBeginPanel> panel;
};
