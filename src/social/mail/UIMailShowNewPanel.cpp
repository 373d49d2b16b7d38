/*
 * Builds a row for each mail when the panel wakes, so the inbox must be filled by then. A tapped
 * row sends an event with its id, and the panel opens that mail and hands itself over as the
 * parent. The opened mail then calls back into UpdateMailInfo after an action, or
 * ClickBtnRemoveNews to delete. Rows and inbox entries have to stay matched, because each refresh
 * looks up the mail of every row.
 */
#include "social/mail/UIMailShowNewPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/events/CEventMonitor.h"
#include "framework/layout/VerticalOrHorizontalLayoutLight.h"
#include "game/controller/GameController.h"
#include "social/mail/ServerMailController.h"
#include "social/mail/UIMailNewItem.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIMailShowNewPanel);

namespace {

ServerMailController& Inbox() { return ServerMailController::Instance(); }

}  // namespace

void UIMailShowNewPanel::Awake() {
    m_Layout = Find<VerticalOrHorizontalLayoutLight>("bg/ScrollViewController/Viewport/Content");
    m_TakeAll = OnClick("bg/introduce/btnDiamand", &UIMailShowNewPanel::TakeAllReward);
    OnClick("bg/btnClosePanel", &UIMailShowNewPanel::ClosePanel);
    const auto openMail = [this](const CEventObj& event) { Game().OpenMailNewsPanel(this, event.MailItemId); };
    Events::AddKeyEventListener("OpenMailObjShowNews", {this, openMail});
    CreateRows();
}

void UIMailShowNewPanel::CreateRows() {
    const Prefab row = Prefab::Load(
        fmt::format("Prefabs/UI/Item/World_{}/mailItem", GameController::ChangedToZero(GameDataUtils.worldType)));
    // Two passes over the inbox place the server's mails before the built-in ones, with the map's
    // order kept within each group.
    for (const bool builtIn : {false, true}) {
        for (const auto& [id, mail] : Inbox().mailDataDict) {
            if (mail.isLocalMail != builtIn) continue;
            uiMailNewItemsList.push_back(row.Instantiate<UIMailNewItem>(m_Layout->GetNode()));
            uiMailNewItemsList.back()->Init(id);
        }
    }
    m_Layout->CompleteRebuild(0, m_Layout->spacing);
}

void UIMailShowNewPanel::Init(bool playAnim) {
    if (!playAnim) SkipOpening();
    UpdateMailInfo();
}

void UIMailShowNewPanel::UpdateMailInfo() {
    // Depends on unpaid rewards alone, so unread links have no effect on this button.
    GameController::CloseOpenButton(Inbox().HasRewardToTake(), m_TakeAll);
    SetText("bg/introduce/contentTxt",
            fmt::format("{}/{}", Inbox().mailDataDict.size(), ServerMailController::kCapacity));
    for (const Ref<UIMailNewItem>& row : uiMailNewItemsList) {
        row->UpdateBgImgStage();
        row->UpdateItemText();
    }
}

void UIMailShowNewPanel::TakeAllReward() {
    // Collect pays nothing for a mail already taken. It changes flags but adds or removes no
    // entries, so the map can be walked meanwhile.
    for (const auto& [id, mail] : Inbox().mailDataDict) Inbox().Collect(id);
    UpdateMailInfo();
    Events::DisPatchEvent("CheckMailRedpointAngin");
}

void UIMailShowNewPanel::ClickBtnRemoveNews(int mailID) {
    GameController::PlaySound("sfx_DeleteInbox");
    Inbox().Delete(mailID);
    // The row must leave the list before UpdateMailInfo below, which would otherwise ask the inbox
    // for the mail just deleted.
    std::erase_if(uiMailNewItemsList, [mailID](const Ref<UIMailNewItem>& row) {
        if (row->MailId() != mailID) return false;
        row->SetActive(false);  // it lasts until the frame ends, and must take no room in the layout
        row->GetNode()->Destroy();
        return true;
    });
    m_Layout->JustRebuild();
    UpdateMailInfo();
}

void UIMailShowNewPanel::ClosePanel() {
    Close();
    Events::DisPatchEvent("CloseMenuButtonDynamic");
    Game().MailNewsPanelIsOpen = false;
}
