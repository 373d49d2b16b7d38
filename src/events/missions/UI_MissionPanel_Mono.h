#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Signal.h"
#include "framework/panels/AnimatedView.h"

class Animation;
class AwardItem_Activity_Mono;
class MissionItem_Mono;
class Text;
struct CEventObj;

class UI_MissionPanel_tcfp : public AnimatedView {
public:
    void Awake() override;

protected:
    Ref<Text> m_RemainTime;
    Ref<Text> m_Score;
    Ref<Button> m_AwardButton;
    Ref<Node> redPointScoreReward;
    Ref<Animation> taskRewardAnim;
    std::vector<Ref<MissionItem_Mono>> missionItemArray;
    std::vector<Ref<AwardItem_Activity_Mono>> awardItemArray;
    /// The large view of the selected step.
    Ref<AwardItem_Activity_Mono> awardItems_special;
};

/// The held missions, and below them the score track that they advance.
class UI_MissionPanel_Mono : public UI_MissionPanel_tcfp {
public:
    void OnShow();

    void Awake() override;
    void OnExitMoveType() override;

private:
    void WireButtons();
    void ListenToEvents();
    void UpdateRemainTime();
    void OnCloseButtonClick();
    void OnRefreshButtonClick();
    void OnRankingButtonClick();

    // The missions.
    void UpdateMissionItem();
    void RefreshMission();
    Coroutine FlashRowsInTurn();

    // The score track.
    void ChangeSelect(const CEventObj& event);
    void SelectDefaultShowReward();
    void ShowSelection();
    void UpdateSpecialItem();
    void UpdateMissionScoreRewardInfo(const CEventObj& event);
    void GetScoreRewardSuccess();
    void EnableAwardButton(bool enabled) const;
    void ShowScore(int score);
    void OnAwardButtonClick();

    /// The selected step of the track; -1 before the first showing.
    Observable<int> selectID{-1};
    /// The score on display, which counts up to the real one.
    int oldScore = 0;
    Tween m_ScoreTween;
    Routine comp;
};
