/*
 * Tells the player that a promotion has ended. Opening stores the event's data, because the close
 * handler needs its ID again for the analytics event.
 */
#include "events/promotions/UIEventOverPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIEventOverPanel);

void UIEventOverPanel::Awake() { OnClick("BackGroup/EndBtn", &UIEventOverPanel::CloseThisPanel); }

void UIEventOverPanel::OpenUpdatePanelInfo(const GameEventData& eventData) {
    currentEventData = eventData;
    const GameEventDisplayConfigs* display = GameDataUtils.GameEventDisplayDic.Find(eventData.EventID);
    // An event without a display row gets an empty sprite, which also replaces the picture of an
    // event shown before.
    Find<Image>("BackGroup/EventIcon")
        ->SetSprite(display ? GameController::LoadEventSprite(display->OverSpriteName, 0) : Sprite());
    GameController::GAEventNoKey("activity_EndPrompt_Appear_" + eventData.EventID);
}

void UIEventOverPanel::CloseThisPanel() {
    Close();
    GameController::GAEventNoKey("activity_EndPrompt_closebtn_click_" + currentEventData.EventID);
}
