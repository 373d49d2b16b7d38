#pragma once

#include "engine/scene/Component.h"

/// The Patron's plea, in two taps, against a rebirth that would not even double the profits. It covers the contract.
class PreventReSetPanel : public Component {
public:
    void Init(const Ref<class WarningPanel>& contract);
    void OpenPanel();
    void ClosePanel();

private:
    void NextStep();
    void ShowStep(int step);

    Ref<class WarningPanel> WarningPanel;
    int currentStep = 0;
};
