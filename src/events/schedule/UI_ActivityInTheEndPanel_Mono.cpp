/*
 * Awake gathers the widgets and wires the button, after which OnShow fills in the text and picture
 * from the schedule and the current world. The button closes the dialog and announces the way home
 * as an event, without changing the world here.
 */
#include "events/schedule/UI_ActivityInTheEndPanel_Mono.h"

#include "engine/core/Seconds.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/schedule/ActivityController.h"
#include "events/schedule/EventPages.h"
#include "framework/events/CEventMonitor.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UI_ActivityInTheEndPanel_Mono);

void UI_ActivityInTheEndPanel_tcfp::Awake() {
    text_SupplementText = Find<Text>("BackGroup/SupplementText");
    image = Find<Image>("BackGroup/Image");
}

void UI_ActivityInTheEndPanel_Mono::Awake() {
    // The base call finds the text and picture that OnShow writes to, so it must stay.
    UI_ActivityInTheEndPanel_tcfp::Awake();
    OnClick("BackGroup/SureButton", &UI_ActivityInTheEndPanel_Mono::GoHome);
}

void UI_ActivityInTheEndPanel_Mono::OnShow() const {
    const ActivityController& schedule = ActivityController::Instance();
    const int64_t cooldown = GameDataUtils.isFirstActivityTime ? GameDataUtils.cdTime_FirstPlay : schedule.CDTime();
    // After a long absence the next event has begun already.
    const std::string key = schedule.isInActivity ? "DescText2_eventNext" : "DescText2_eventEnd";
    // The text takes days: a cooldown of 172800 s is shown as 2.
    text_SupplementText->SetText(Strings::Format(GameDataUtils.GetUnitLanguageStr(key), cooldown / kSecondsPerDay));
    image->SetSprite(EventPages::PictureOfThisWorld());
}

void UI_ActivityInTheEndPanel_Mono::GoHome() {
    Close();
    Events::DisPatchEvent("BackToMainWorld");
}
