/*
 * Turns two named clip events into callbacks and ignores events of other names.
 */
#include "rewards/wheel/UITurnTableAniamtionCallBack.h"

REGISTER_COMPONENT(UITurnTableAniamtionCallBack);

void UITurnTableAniamtionCallBack::OnClipEvent(std::string_view name, std::string_view) {
    if (name == "StartRotate") _startCallback();
    if (name == "EndRotate") _endCallback();
}
