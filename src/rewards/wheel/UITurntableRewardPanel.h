#pragma once

#include <string>

#include "engine/core/BigInteger.h"
#include "framework/panels/AnimatedView.h"
#include "state/records/RewardRecords.h"

/// Shows a reward that has been granted already. Diamonds and tickets get an OK button. A time jump lies in the
/// inventory as a prop: the player uses it now, for what it is worth at the opening, or leaves it there.
class UITurntableRewardPanel : public AnimatedView {
public:
    void Awake() override;

    /// A prize of the wheel.
    void OpenUpdatePanelInfo(const TurntableData& data);
    /// The time jump that a video paid for.
    void OpenUpdatePanelInfoForAdsTimeJump(int MinTimeNum);
    /// The prop `timeID`, which lasts `day` days. `callback` runs once, whichever button closes the panel.
    void OpenUpdateDayJumpTime(int day, Callback<> callback, const std::string& timeID);

private:
    void ShowFace(const std::string& kind) const;
    void ShowTexts(std::string_view amount, std::string_view detail) const;
    void OfferTimeJump(std::string propId, int seconds);
    std::string MoneyText() const;

    void UsePropsNow();
    /// "Use later": the prop is in the inventory already.
    void AddProps() { CloseThisPanel(); }
    /// Flies the diamonds or tickets to their counter.
    void getReward();
    void CloseThisPanel();
    void CloseThisNotAnimPanel();

    TurntableData _data;
    std::string m_PropId;
    int m_Seconds = 0;
    BigInteger moneyRewardNum;
    Callback<> closeCallback;
};
