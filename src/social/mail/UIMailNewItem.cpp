/*
 * Draws one row of the inbox while holding no more of the mail than its id. Each refresh looks the
 * record up again in ServerMailController, so flags changed elsewhere show up. A tap goes out as
 * an event with the id, which the inbox panel answers by opening the mail.
 */
#include "social/mail/UIMailNewItem.h"

#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "social/mail/MailContent.h"
#include "social/mail/ServerMailController.h"

REGISTER_COMPONENT(UIMailNewItem);

void UIMailNewItem::Load(Properties& properties) {
    properties.Read("NormalBG", NormalBG);
    properties.Read("GreyBg", GreyBg);
    properties.Read("NormalTextColor", NormalTextColor);
    properties.Read("ReadTextColor", ReadTextColor);
}

void UIMailNewItem::Awake() {
    for (const char* button : {"btnOpen", "ClickBtn"}) {
        GameController::WireButton(Find<Button>(button), {this, &UIMailNewItem::OpenMail});
    }
}

void UIMailNewItem::Init(int mailId) {
    dataID = mailId;
    // Needs dataID to be set, as both updates find their mail through it.
    UpdateItemText();
    UpdateBgImgStage();
}

void UIMailNewItem::UpdateItemText() const {
    Find<Text>("txtTitle")->SetText(MailContent::TextOf(Info().Title));
    Find<Text>("txtContent")->SetText(MailContent::TextOf(Info().Content));
}

void UIMailNewItem::UpdateBgImgStage() const {
    const MailSaveInfo& mail = Info();
    const bool hasRewards = !mail.IsLink && !mail.RewardArray.empty();
    // Plain text has neither link nor reward and keeps the normal look. IsFinished alone would
    // grey it before it was ever read.
    const bool isGrey = (mail.IsLink || hasRewards) && MailContent::IsFinished(mail);
    Find("takenText")->SetActive(hasRewards && mail.IsAlreadyGetReward);
    Find<Image>("bg")->SetSprite(isGrey ? GreyBg : NormalBG);
    Find<Text>("txtContent")->SetColor(isGrey ? ReadTextColor : NormalTextColor);
    Find("Sealed")->SetActive(!isGrey);
    Find("Unsealed")->SetActive(isGrey);
}

// The mail must still be in the inbox, so a row has to be dropped before the next refresh once its
// mail is deleted.
const MailSaveInfo& UIMailNewItem::Info() const { return ServerMailController::Instance().mailDataDict.at(dataID); }

void UIMailNewItem::OpenMail() const { Events::DisPatchEvent("OpenMailObjShowNews", {.MailItemId = dataID}); }
