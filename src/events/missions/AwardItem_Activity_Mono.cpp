/*
 * Shows one reward of the score track as locked, ready to claim or claimed. Awake finds the child
 * nodes and so has to run before Init, which stores the position and the reward for UpdateUI to
 * draw. A toggle that turns on sends its position out with the ChangeSelect event.
 */
#include "events/missions/AwardItem_Activity_Mono.h"

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "events/missions/ScoreTrack.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(AwardItem_Activity_Mono);

namespace {

constexpr float kLockedAlpha = 0.5f;

}  // namespace

void AwardItem_Activity_tcfp::Awake() {
    m_Icon = Find<Image>("IconImage");
    m_ClaimedMark = Find("claimedImg");
    m_Count = Find<Text>("AwardCountText");
    m_Name = Find<Text>("DescriptsText");
    m_Bar = Find<Slider>("Slider");
    m_BarText = Find<Text>("Slider/Background/Text");
    m_RedDot = Find("Slider/Background/RedPoint");
}

void AwardItem_Activity_Mono::Awake() {
    AwardItem_Activity_tcfp::Awake();
    toggle = Get<Toggle>();
    const auto announce = [this](bool on) {
        // _ID is read when the toggle turns on, so an Init that comes after Awake counts.
        if (on) Events::DisPatchEvent("ChangeSelect", {.SelectRewardID = _ID});
    };
    if (toggle) toggle->OnValueChanged({this, announce});
}

void AwardItem_Activity_Mono::Init(int ID) {
    _ID = ID;
    _reward = GameDataUtils.missionScoreReward_List.data.at(ID);
    UpdateUI();
}

// Only for an item with a toggle. A change to on also sends ChangeSelect, as SetOn notifies by
// default.
void AwardItem_Activity_Mono::ChangeToggleValue(bool on) const { toggle->SetOn(on); }

void AwardItem_Activity_Mono::UpdateUI() const {
    const bool isFinish = ScoreTrack::IsUnlocked(_reward);
    const bool isAlreadyGet = isFinish && ScoreTrack::IsClaimed(_reward);
    m_Icon->SetSprite(ScoreTrack::Icon(_reward));
    m_Icon->GetNode()->SetAlpha(isFinish ? 1 : kLockedAlpha);
    m_Name->SetText(ScoreTrack::Name(_reward));
    m_Count->SetText(ScoreTrack::CountText(_reward));
    m_RedDot->SetActive(isFinish && !isAlreadyGet);
    m_ClaimedMark->SetActive(isAlreadyGet && !isSpecial());
    ShowProgress();
    if (!isFinish) return;

    // Has to follow ShowProgress, which writes this text: an unlocked step shows its bar without
    // one.
    m_BarText->SetText("");
    GameController::ActivityDesignData_Statistics("event_score_unlock_" + std::to_string(_reward.ID));
    GameController::ActivityDesignData_Statistics("event_score_firstUnlock");
}

// A step's bar covers the stretch from the step before it; the large view's starts from nothing.
void AwardItem_Activity_Mono::ShowProgress() const {
    const int score = GameDataUtils.playerScore;
    const float from = isSpecial() || _ID == 0 ? 0 : GameDataUtils.missionScoreReward_List.data.at(_ID - 1).UnlockPoint;
    const float stretch = _reward.UnlockPoint - from;
    // With steps at 100 and 300, a score of 150 gives (150 - 100) / 200 = 0.25. A stretch of 0
    // shows a full bar instead of dividing by zero.
    m_Bar->SetValue(stretch > 0 ? (static_cast<float>(score) - from) / stretch : 1);
    m_BarText->SetText(isSpecial() ? Strings::Format("{0}/{1}", score, _reward.UnlockPoint) : std::to_string(_ID + 1));
}
