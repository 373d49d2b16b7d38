#pragma once

#include <vector>

#include "framework/panels/AnimatedView.h"
#include "state/records/RewardRecords.h"

/// The prize wheel. The first spin ever is free and each later one takes a video, within the limits of the wheel's
/// cooldown record. The prize is granted as the spin starts, so leaving the game in mid-spin loses nothing.
class UITurntablePanel : public AnimatedView {
public:
    void Awake() override;
    void OnExitMoveType() override;
    void OpenUpdatePanelInfo();

private:
    void ShowRandomList();
    void SetCanWhirl(bool can);
    /// Shows the spin button and the glow while a spin is waiting, and otherwise the video button.
    void UpdateButtonActive() const;
    void UpdateButtonStatus();
    void UpdateSkeletonState();
    void RolePlayAnimation(std::string_view name, Callback<> onFirstEnd = {});

    void WatchADS();
    /// Goes through the network check, which calls Whirl if no cooldown runs.
    void RequestWhirl();
    void Whirl();
    void PlayTurnTable(const TurntableData& prize);
    void OnWheelStopped(const TurntableData& prize);
    void CloseThisPanel();

    /// A spin is granted and waiting. It is not saved, and ends with this object.
    bool CanWhirl = false;
    /// The spin that CanWhirl grants was watched for, so its prize is kept at once, as what a video gives is.
    bool m_WatchedForTheSpin = false;
    bool WhirlIng = false;
    /// The prize of each slot, shuffled at every opening.
    std::vector<TurntableData> randomList;
};
