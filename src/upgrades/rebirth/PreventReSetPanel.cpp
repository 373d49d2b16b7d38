/*
 * Steps through a short dialog laid over the contract and hides itself after the last line. Init
 * must run first, because opening and closing both animate the figure on the WarningPanel it
 * receives.
 */
#include "upgrades/rebirth/PreventReSetPanel.h"

#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "upgrades/rebirth/WarningPanel.h"

REGISTER_COMPONENT(PreventReSetPanel);

namespace {

constexpr int STEPCOUNT = 2;

}  // namespace

void PreventReSetPanel::Init(const Ref<class WarningPanel>& contract) {
    WarningPanel = contract;
    Get<Button>()->OnClick({this, &PreventReSetPanel::NextStep});
    SetActive(false);
}

void PreventReSetPanel::OpenPanel() {
    WarningPanel->PlayFameUncleAnim(WarningPanel::FameUncleAnimName::anger1);
    ShowStep(0);
    SetActive(true);
    Get<Animation>()->PlayForward();
}

void PreventReSetPanel::ClosePanel() {
    SetActive(false);
    WarningPanel->ApplyFameUncleAnim();
}

void PreventReSetPanel::NextStep() {
    if (Get<Animation>()->IsPlaying()) return;
    // Steps count from 0: a tap on step 0 shows step 1, and there 1 + 1 equals STEPCOUNT, so the
    // next tap closes.
    if (currentStep + 1 == STEPCOUNT) return ClosePanel();
    ShowStep(currentStep + 1);
    Find<Animation>("Dialog")->PlayForward();
}

void PreventReSetPanel::ShowStep(int step) {
    currentStep = step;
    Find<Text>("Dialog/DialogText")->SetKey("Famouswarning_" + std::to_string(step));
}
