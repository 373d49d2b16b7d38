/*
 * Fills the help view of the event. Awake finds the picture and the text and wires the close
 * button, and has to run before OnShow, which writes through those references. OnShow sets the
 * text and the picture anew at each call.
 */
#include "events/missions/UI_MissionQuestionPanel_Mono.h"

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/schedule/ActivityController.h"
#include "events/schedule/EventPages.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UI_MissionQuestionPanel_Mono);

void UI_MissionQuestionPanel_tcfp::Awake() {
    m_Picture = Find<Image>("BackGroup/Image");
    m_Description = Find<Text>("BackGroup/DescriptText1");
}

void UI_MissionQuestionPanel_Mono::Awake() {
    UI_MissionQuestionPanel_tcfp::Awake();
    OnClick("BackGroup/CloseButton", &UI_MissionQuestionPanel_Mono::Close);
}

void UI_MissionQuestionPanel_Mono::OnShow() const {
    // DuringTime is taken as seconds, so a value of 259200 puts 3 days into the text.
    const TimeSpan length = TimeSpan::FromSeconds(static_cast<double>(ActivityController::Instance().DuringTime()));
    m_Description->SetText(Strings::Format(GameDataUtils.GetUnitLanguageStr("DescText_Event"), length.Days(),
                                           GameDataUtils.GetUnitLanguageStr("event_name1")));
    m_Picture->SetSprite(EventPages::PictureOfThisWorld());
}
