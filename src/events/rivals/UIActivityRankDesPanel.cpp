/*
 * Shows the leaderboard's help with the current world's event picture. Awake must run before
 * UpdateInfo, which draws into the image that Awake looks up.
 */
#include "events/rivals/UIActivityRankDesPanel.h"

#include "engine/ui/Image.h"
#include "events/schedule/EventPages.h"

REGISTER_COMPONENT(UIActivityRankDesPanel);

void UI_ActivityRankDesPanel_tcfp::Awake() { image_img_Activity = Find<Image>("panel/img_Activity"); }

void UIActivityRankDesPanel::Awake() {
    UI_ActivityRankDesPanel_tcfp::Awake();
    OnClick("panel/btn_Close", &UIActivityRankDesPanel::Close);
}

void UIActivityRankDesPanel::UpdateInfo() const { image_img_Activity->SetSprite(EventPages::PictureOfThisWorld()); }
