/*
 * Shows a single mail and carries out its action. OpenUpdatePanelInfo comes first, as it stores
 * the inbox panel and the mail's id that the buttons rely on. Each action looks the mail up again
 * by id, changes it through ServerMailController, redraws the state and has the inbox panel
 * refresh its rows. Deleting is left to the inbox panel, which owns the row.
 */
#include "social/mail/UIMailNewsPanel.h"

#include "engine/core/Log.h"
#include "engine/net/Bridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "mainscreen/dialogs/GoingToRate.h"
#include "social/mail/MailContent.h"
#include "social/mail/ServerMailController.h"
#include "social/mail/UIMailShowNewPanel.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIMailNewsPanel);

namespace {

/// Further rewards are paid without being shown.
constexpr size_t kSlotCount = 4;
/// Where the action button makes room for the delete button.
constexpr float kActionAsideX = 128;

std::string NameOf(const RewardDateEmail& reward) {
    const std::string& type = reward.RewardType;
    // A reward of type prop falls through to Power-Up. Multiple does not get here, since FillSlot
    // writes a number for it instead.
    return GameDataUtils.GetUnitLanguageStr(type == "Diamond"      ? "Crystal"
                                            : type == "GoldTicket" ? "GoldTickets"
                                            : type == "TimeJump"   ? "event_timeJump"
                                            : type == "Asset"      ? "Assets"
                                                                   : "Power-Up");
}

void FillSlot(const Node& slot, size_t number, const RewardDateEmail& reward) {
    const Sprite icon = MailContent::IconOf(reward);
    if (!icon) Log::Error("加载图标失败");
    const std::string count = std::to_string(reward.RewardNum);
    slot.Find<Image>("img_Reward")->SetSprite(icon);
    slot.Find<Text>("txt_RewardNum")->SetText(count);
    // The name of this node ends in the slot's own number, unlike the icon and the count, which
    // are named alike in each slot.
    slot.Find<Text>(fmt::format("txt_RewardInfo{}", number))
        ->SetText(reward.RewardType == "Multiple" ? "x" + count : NameOf(reward));
}

}  // namespace

void UIMailNewsPanel::Awake() {
    OnClick("bg/btnOpen", &UIMailNewsPanel::ClickObjOpenLineOrGetReward);
    OnClick("bg/btnDelete", &UIMailNewsPanel::DeleteMail);
    OnClick("bg/btnClosePanel", &UIMailNewsPanel::ClosePanel);
}

void UIMailNewsPanel::OpenUpdatePanelInfo(const Ref<UIMailShowNewPanel>& inbox, int mailId) {
    GameController::PlaySound("sfx_PopupOpen");
    // Stored before the lookup, so that the close button has an inbox to refresh even if the mail
    // is missing.
    parentPanel = inbox;
    currentMailId = mailId;
    const MailSaveInfo* mail = CurrentMail();
    if (!mail) return;
    // The pointer leads to the inbox's own record, not a copy, so it stays valid and sees the flag
    // set here.
    ServerMailController::Instance().MarkRead(mailId);
    SetText("bg/txtMiddleTitle", MailContent::TextOf(mail->Title));
    SetText("bg/txtMiddleContent", MailContent::TextOf(mail->Content));
    ShowRewards(*mail);
    ShowState(*mail);
}

const MailSaveInfo* UIMailNewsPanel::CurrentMail() const {
    const MailSaveInfo* mail = ServerMailController::Instance().mailDataDict.Find(currentMailId);
    if (!mail) Log::Error("不存在key：{}", currentMailId);
    return mail;
}

void UIMailNewsPanel::ShowRewards(const MailSaveInfo& mail) const {
    const bool hasRewards = !mail.IsLink && !mail.RewardArray.empty();
    Find("bg/RewardAndBgRoot")->SetActive(hasRewards);
    Find("bg/Postman")->SetActive(!hasRewards);
    // Slots count from 1 and rewards from 0: with two rewards, slots 1 and 2 are filled and slots
    // 3 and 4 are hidden.
    for (size_t number = 1; number <= kSlotCount; ++number) {
        const Ref<Node> slot = Find(fmt::format("bg/RewardAndBgRoot/RewradRoot/Reward{}", number));
        slot->SetActive(number <= mail.RewardArray.size());
        if (slot->IsActiveSelf()) FillSlot(*slot, number, mail.RewardArray[number - 1]);
    }
}

void UIMailNewsPanel::ShowState(const MailSaveInfo& mail) const {
    // Plain text is marked as taken from the start, so it offers delete and close at once. A link
    // never offers delete here.
    const bool isTaken = !mail.IsLink && mail.IsAlreadyGetReward;
    // This label lies under RewardAndBgRoot, which ShowRewards hides for a mail without rewards,
    // so plain text does not show it.
    Find("bg/RewardAndBgRoot/txtTaken")->SetActive(isTaken);
    Find("bg/btnDelete")->SetActive(isTaken);
    const Ref<Node> action = Find("bg/btnOpen");
    action->Find<Text>("txt")->SetKey(mail.IsLink ? "OPEN" : isTaken ? "Mail:MailClose" : "Mail:MailCollect");
    action->SetAnchoredPosition({isTaken ? kActionAsideX : 0, action->AnchoredPosition().y});
}

void UIMailNewsPanel::ClickObjOpenLineOrGetReward() {
    const MailSaveInfo* mail = CurrentMail();
    if (!mail) return;
    // Tested before IsLink, because the store mail is a link as well and would otherwise merely
    // open its address.
    if (ServerMailController::AsksForARating(*mail)) {
        GoToRateTheGame("mail");
    } else if (mail->IsLink) {
        Bridge::OpenUrl(mail->LinkAddress);
    } else if (mail->IsAlreadyGetReward) {
        ClosePanel();
    } else {
        ServerMailController::Instance().Collect(currentMailId);
    }
    // Collect has set the flag in the very record that this pointer leads to, so the button now
    // changes from collect to close.
    ShowState(*mail);
    Events::DisPatchEvent("CheckMailRedpointAngin");
    parentPanel->UpdateMailInfo();
}

void UIMailNewsPanel::DeleteMail() {
    // Closing refreshes the rows while each still has its mail; the removal comes after and
    // refreshes them once more.
    ClosePanel();
    parentPanel->ClickBtnRemoveNews(currentMailId);
}

void UIMailNewsPanel::ClosePanel() {
    parentPanel->UpdateMailInfo();
    Close();
}
