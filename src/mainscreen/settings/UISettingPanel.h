#pragma once

#include <string>

#include "framework/panels/AnimatedView.h"

class UISetLanguagePanel;

/// The player's preferences and account: the switches, the language, the number format, the login and ways to reach us.
class UISettingPanel : public AnimatedView {
public:
    void OpenUpdatePanelInfo();

    void Awake() override;

private:
    void SetUpNumberFormat();
    void OpenLanguagePanel();
    void UpdateChangeLangua();
    void setFbBtnStage() const;
    void ClickFBBtn();
    void OnSignIn(int status, std::string nickname, std::string avatarUrl);
    void LoginOut();
    void Follow();

    Ref<UISetLanguagePanel> m_LanguagePanel;
};
