/*
 * Init sets the picture once, while the countdown is written there and again on each Update, from
 * what ActivityController reports at that moment.
 */
#include "events/schedule/UIEventDescribePanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/schedule/ActivityController.h"
#include "events/schedule/EventPages.h"

REGISTER_COMPONENT(UIEventDescribePanel);

void UIEventDescribePanel::Awake() {
    m_EventDescribe_time = Find<Text>("bg/TimeBG/time");
    OnClick("bg/btnGo", &UIEventDescribePanel::Close);
}

void UIEventDescribePanel::Init() {
    Find<Image>("bg/Picture")->SetSprite(EventPages::PictureOfThisWorld());
    UpdateActivityTime();
}

void UIEventDescribePanel::UpdateActivityTime() const {
    const ActivityController& schedule = ActivityController::Instance();
    // The state is read anew each time, so a panel left open across an event's start or end
    // switches countdowns.
    m_EventDescribe_time->SetText(schedule.isInActivity ? schedule.GetRemainTimeStr() : schedule.GetWaitStartTime());
}
