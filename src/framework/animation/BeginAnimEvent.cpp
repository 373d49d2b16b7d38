/*
 * Passes one clip event on to the panel and ignores every other name.
 */
#include "framework/animation/BeginAnimEvent.h"

#include "mainscreen/dialogs/UIBeginPanel.h"

REGISTER_COMPONENT(BeginAnimEvent);

void BeginAnimEvent::OnClipEvent(std::string_view name, std::string_view) {
    if (name == "Event_AnimEndEvent") panel->BeginAnimEndEvent();
}
