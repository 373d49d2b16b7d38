#pragma once

#include <string_view>
#include "framework/panels/AnimatedView.h"

class PreventReSetPanel;
class UIRiseFamePanel;

/// The contract that the player signs for a rebirth: what it brings, and the Patron's opinion of it.
class WarningPanel : public AnimatedView {
public:
    enum class FameUncleAnimName { idle, anger, anger1, Happy };

    void UpdateWaringPanelInfo(const Ref<UIRiseFamePanel>& famePanel);
    /// Stands the Patron beside the contract, in the mood that it calls for.
    void ApplyFameUncleAnim() const;
    void PlayFameUncleAnim(FameUncleAnimName animation) const;
    void OpenClosePreventReSetPanel(bool isOpen);

    void Awake() override;
    void OnExitMoveType() override;

private:
    void CheckDiscountEvent() const;
    void UpdateNextProfits();
    void ShowReadiness();
    void CheckNewTowerInfo() const;
    void SetFameUnclePrant(std::string_view place) const;

    void OpenReSetPanel();
    /// The rebirth for when there is no video to offer.
    static void ReSetData();
    void AskForDiamondFame() const;

    Ref<UIRiseFamePanel> FamePanel;
    Ref<PreventReSetPanel> preventReSetPanel;
    Ref<Node> m_Uncle;
    /// The factor by which the rebirth would raise profits.
    double NextProfits = 0;
    /// The next press of the rebirth button only brings a warning.
    bool PreventReSet = false;
};
