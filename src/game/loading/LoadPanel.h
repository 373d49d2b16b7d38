#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/scene/Component.h"

struct CEventObj;

/// The title screen. After its intro it asks for the network time, without which the game does not start, and then
/// shows the loading steps and a round of tips.
class LoadPanel : public Component {
public:
    void Awake() override;
    void OnClipEvent(std::string_view name, std::string_view parameter) override;

    void UpdateInitializingText(int step) const;

private:
    static constexpr int TIPSMAX = 30;
    static constexpr auto TIPSREFRESHINTERVAL = 7s;

    void AnimEvent_EndCallBack();
    void StartLoadGameEffect();
    void ShowNextTips();
    void OpenCloseRetryDialogue(bool on) const;
    void OpenCloseSliderMode(bool on) const;

    /// The first failure asks again in silence, the second shows the retry dialog.
    void CheckWebRequset();
    void CheckWebRequsetAgain();
    void CheckNetWrokError() { OpenCloseRetryDialogue(true); }
    /// Called for every probe that answers.
    void ProcessNetworkTime(DateTime time);
    void CheckNetWrokSuccess();
    void Retry();
    void RetryButtonDown();
    void RetryButtonUP();

    void ShowRestoreOBJ(const CEventObj& payload);
    void HideRestoreOBJ() { Find("RestoreData")->SetActive(false); }
    void RestoreBtnOnClick();
    void RestartBtnOnClick() { HideRestoreOBJ(); }

    Ref<class LoadingScene> LoadingScene;
    Ref<Node> m_Body;
    Ref<Node> m_RetryCaption;
    int currentTipsIndex = 0;
    bool RetryButtonIsDown = false;
    Vec2 buttonTextStartPos;
    /// Used up by the first answer.
    Callback<> NetWrokSuccessCallBack;
    /// Empty until a restore document has been received.
    JsonObject GameAllDataFromServer;
};
