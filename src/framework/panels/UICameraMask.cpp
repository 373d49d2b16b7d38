/*
 * Registers the component; showing and hiding come from BaseView.
 */
#include "framework/panels/UICameraMask.h"

REGISTER_COMPONENT(UICameraMask);
