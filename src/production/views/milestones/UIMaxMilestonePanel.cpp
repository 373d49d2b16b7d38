/*
 * Either button closes the dialog, and the confetti waits for OpenUpdatePanelInfo, as Awake does
 * not play it.
 */
#include "production/views/milestones/UIMaxMilestonePanel.h"

#include "engine/animation/ParticleSystem.h"

REGISTER_COMPONENT(UIMaxMilestonePanel);

void UIMaxMilestonePanel::Awake() {
    OnClick("BackGroup/Close_Btn", &UIMaxMilestonePanel::Close);
    OnClick("BackGroup/OK_Btn", &UIMaxMilestonePanel::Close);
}

void UIMaxMilestonePanel::OpenUpdatePanelInfo() { Find<ParticleSystem>("Confetti")->Play(); }
