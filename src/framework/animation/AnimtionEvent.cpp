/*
 * Passes the clip events "BeginFun" and "FinishFun" on to their callbacks and ignores other names.
 */
#include "framework/animation/AnimtionEvent.h"

REGISTER_COMPONENT(AnimtionEvent);

void AnimtionEvent::OnClipEvent(std::string_view name, std::string_view) {
    if (name == "BeginFun") BeginFunCB();
    if (name == "FinishFun") FinishFunCB();
}
