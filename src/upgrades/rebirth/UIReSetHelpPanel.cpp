/*
 * Wires the help view's only button to close it.
 */
#include "upgrades/rebirth/UIReSetHelpPanel.h"

REGISTER_COMPONENT(UIReSetHelpPanel);

void UIReSetHelpPanel::Awake() { OnClick("BackGroup/CloseButton", &UIReSetHelpPanel::Close); }
