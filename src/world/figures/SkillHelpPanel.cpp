/*
 * Ties the button at BG/CloseButton to the inherited Close.
 */
#include "world/figures/SkillHelpPanel.h"

#include "engine/ui/Button.h"

REGISTER_COMPONENT(SkillHelpPanel);

void SkillHelpPanel::Awake() { OnClick("BG/CloseButton", &SkillHelpPanel::Close); }
