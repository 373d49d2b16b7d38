#pragma once

#include "framework/panels/AnimatedView.h"

class UIMailShowNewPanel;
struct MailSaveInfo;

/// One mail, opened from the inbox. Its one action follows the link, collects the rewards or closes it.
class UIMailNewsPanel : public AnimatedView {
public:
    void Awake() override;

    /// Marks the mail as read.
    void OpenUpdatePanelInfo(const Ref<UIMailShowNewPanel>& inbox, int mailId);
    void ClickObjOpenLineOrGetReward();
    void ClosePanel();

private:
    /// Null, and logged, for a mail that the inbox lacks.
    const MailSaveInfo* CurrentMail() const;
    void ShowRewards(const MailSaveInfo& mail) const;
    void ShowState(const MailSaveInfo& mail) const;
    void DeleteMail();

    Ref<UIMailShowNewPanel> parentPanel;
    int currentMailId = 0;
};
