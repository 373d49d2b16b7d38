/*
 * Takes the title screen from its intro clip to the start of loading. The clip's end event reveals
 * the body, starts the tips and sends the time request; the first answer fires a one-shot callback
 * that starts LoadingScene, which then reports its steps back through UpdateInitializingText. Two
 * failures in a row open the retry dialog, whose button begins the same pair of requests again.
 * Apart from this flow, an event can open the restore box, and its document is held here until the
 * player restores it or another event replaces it.
 */
#include "game/loading/LoadPanel.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Figure.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "framework/loop/TimeHelper.h"
#include "game/controller/GameController.h"
#include "game/loading/LoadingProgress.h"
#include "game/loading/LoadingScene.h"
#include "platform/server/ServerCommunication.h"
#include "state/DBManager.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(LoadPanel);

namespace {

/// In world units.
constexpr Vec2 kPressOffset{0, -0.06f};

}  // namespace

void LoadPanel::Awake() {
    LoadingScene = Node::FindInScene("LoadingScene")->Find<class LoadingScene>("");
    LoadingScene->LoadPanel = this;
    // The calls below that hide the body and the slider go through m_Body, so it has to be found
    // before them.
    m_Body = Find("BodyMaterial");
    m_Body->SetActive(false);
    OpenCloseSliderMode(false);
    Get<Animation>()->PlayForward();

    const Ref<Button> retry = m_Body->Find<Button>("RetryDialogue/RetryButton");
    m_RetryCaption = retry->Find("RetryText");
    retry->OnClick({this, &LoadPanel::Retry});
    GameController::AddButtonEventTrigger(retry->GetNode(), {this, &LoadPanel::RetryButtonDown},
                                          {this, &LoadPanel::RetryButtonUP});
    // Armed once, here, well before the intro's end sends the first request. Nothing arms it
    // again.
    NetWrokSuccessCallBack = {this, &LoadPanel::CheckNetWrokSuccess};

    Find<Button>("RestoreData/btn_Restare")->OnClick({this, &LoadPanel::RestartBtnOnClick});
    Find<Button>("RestoreData/btn_Restore")->OnClick({this, &LoadPanel::RestoreBtnOnClick});
    Events::AddKeyEventListener("ShowRestoreOBJ", {this, &LoadPanel::ShowRestoreOBJ});
}

void LoadPanel::OnClipEvent(std::string_view name, std::string_view /*parameter*/) {
    if (name == "AnimEvent_EndCallBack") AnimEvent_EndCallBack();
}

void LoadPanel::AnimEvent_EndCallBack() {
    // This has to come before the request, because it closes the retry dialog that a failed
    // request may open.
    StartLoadGameEffect();
    CheckWebRequset();
}

void LoadPanel::StartLoadGameEffect() {
    m_Body->SetActive(true);
    m_Body->Find<Figure>("Patron")->Play("Scattersmoney1", true);
    m_Body->Find<Text>("RetryDialogue/NetWrokErrorText")->SetKey("LoadScreenLanguage:Uitext_2");
    m_RetryCaption->Get<Text>()->SetKey("LoadScreenLanguage:Uitext_3");
    OpenCloseRetryDialogue(false);
    // ShowNextTips advances before it shows, so the first tip is the one after the number drawn
    // here.
    currentTipsIndex = Random::Range(0, TIPSMAX);
    ShowNextTips();
    Every(TIPSREFRESHINTERVAL, &LoadPanel::ShowNextTips);
    UpdateInitializingText(1);
}

void LoadPanel::ShowNextTips() {
    // The index runs from 0 to 29 and the keys from 1 to 30: after index 29, which shows
    // LoadingText_30, comes index 0 with LoadingText_1.
    currentTipsIndex = (currentTipsIndex + 1) % TIPSMAX;
    m_Body->Find<Text>("Dialogue/DialogueText")
        ->SetKey("LoadScreenLanguage:LoadingText_" + std::to_string(currentTipsIndex + 1));
}

void LoadPanel::UpdateInitializingText(int step) const { LoadingProgress::ShowStep(*m_Body, step); }

void LoadPanel::OpenCloseRetryDialogue(bool on) const {
    // The retry dialog and the tips take turns: showing one hides the other.
    m_Body->Find("RetryDialogue")->SetActive(on);
    m_Body->Find("Dialogue")->SetActive(!on);
}

void LoadPanel::OpenCloseSliderMode(bool on) const {
    for (const char* name : {"InitializingText_0", "InitializingText_1", "SliderBG"}) m_Body->Find(name)->SetActive(on);
}

void LoadPanel::CheckWebRequset() {
    ServerCommunication::_instance->RequestWebTime({this, &LoadPanel::ProcessNetworkTime},
                                                   {this, &LoadPanel::CheckWebRequsetAgain});
}

void LoadPanel::CheckWebRequsetAgain() {
    // Differs from the first request only in its failure handler, which ends the silent attempts.
    ServerCommunication::_instance->RequestWebTime({this, &LoadPanel::ProcessNetworkTime},
                                                   {this, &LoadPanel::CheckNetWrokError});
}

void LoadPanel::ProcessNetworkTime(DateTime time) {
    GameDataUtils.LoadingTimeIndex = TimeHelper::ConvertDateTimeInt(time);
    // The member is emptied before the callback runs. A later answer still renews the stored time,
    // but no longer finds the callback that would start the loading a second time.
    std::exchange(NetWrokSuccessCallBack, {})();
}

void LoadPanel::CheckNetWrokSuccess() {
    LoadingScene->StartLoading();
    OpenCloseRetryDialogue(false);
    OpenCloseSliderMode(true);
}

void LoadPanel::Retry() {
    OpenCloseRetryDialogue(false);
    CheckWebRequset();
}

void LoadPanel::RetryButtonDown() {
    // A second press without a release is ignored. Otherwise the lowered position would be stored
    // as the start, and the caption would come to rest 0.06 too low.
    if (std::exchange(RetryButtonIsDown, true)) return;
    buttonTextStartPos = m_RetryCaption->WorldPosition();
    m_RetryCaption->SetWorldPosition(buttonTextStartPos + kPressOffset);
}

void LoadPanel::RetryButtonUP() {
    // Without a press before it, a release must not move the caption, since buttonTextStartPos is
    // only set by a press.
    if (std::exchange(RetryButtonIsDown, false)) m_RetryCaption->SetWorldPosition(buttonTextStartPos);
}

void LoadPanel::ShowRestoreOBJ(const CEventObj& payload) {
    // An event without a document stores an empty object, which also drops an earlier document.
    // The box opens all the same.
    GameAllDataFromServer = payload.GameAllDataFromServer ? *payload.GameAllDataFromServer : JsonObject();
    Find("RestoreData")->SetActive(true);
}

void LoadPanel::RestoreBtnOnClick() {
    // With nothing to restore the box stays open, and the other button is the way to close it.
    if (GameAllDataFromServer.empty()) return;
    Log::Info("接收的数据:{} bytes", GameAllDataFromServer.Dump().size());
    // Loading starts only if the document was accepted, but the box closes in both cases.
    if (DBManager::LoadGameAllData(GameAllDataFromServer)) DBManager::StartLoading();
    HideRestoreOBJ();
}
