#pragma once

#include "framework/panels/AnimatedView.h"
#include "state/records/EventRecords.h"

/// Says that the promotion which the player was looking at has ended.
class UIEventOverPanel : public AnimatedView {
public:
    void Awake() override;

    void OpenUpdatePanelInfo(const GameEventData& eventData);
    void CloseThisPanel();

private:
    GameEventData currentEventData;
};
